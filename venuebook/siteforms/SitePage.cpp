#include "venuebook/siteforms/SitePage.h"

#include "venuebook/document/DocumentTexts.h"

#include "platform/Prompter.h"

namespace venuebook::siteforms {

using platform::Prompter;

bool SitePage::refuse(const QString &text)
{
    m_prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Exclamation, document::DocumentTexts::Title);
    return false;
}

void SitePage::inform(const QString &text)
{
    m_prompter.message(text, Prompter::Buttons::Ok, Prompter::Icon::Information, document::DocumentTexts::Title);
}

} // namespace venuebook::siteforms
