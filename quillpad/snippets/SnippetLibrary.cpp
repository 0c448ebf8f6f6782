#include "quillpad/snippets/SnippetLibrary.h"

#include "platform/Prompter.h"
#include "quillpad/snippets/SelectionSnippet.h"
#include "quillpad/snippets/SnippetFile.h"

#include <QFileInfo>

namespace quillpad::snippets {

SnippetLibrary::SnippetLibrary(QString programFolder, const icons::IconLibrary *icons, platform::Prompter &prompter,
                               QString messageTitle)
    : m_folder(std::move(programFolder)), m_prompter(prompter), m_messageTitle(messageTitle),
      m_inserter(icons, prompter, std::move(messageTitle))
{
}

QString SnippetLibrary::path(int number) const
{
    return SnippetFile::path(m_folder, number);
}

bool SnippetLibrary::exists(int number) const
{
    return isNumber(number) && QFileInfo(path(number)).isFile();
}

std::array<bool, SnippetLibrary::Count> SnippetLibrary::filled() const
{
    std::array<bool, Count> filled{};
    for (int number = 1; number <= Count; ++number)
        filled[std::size_t(number - 1)] = exists(number);
    return filled;
}

void SnippetLibrary::tell(const QString &text)
{
    m_prompter.message(text, platform::Prompter::Buttons::Ok, platform::Prompter::Icon::Exclamation, m_messageTitle);
}

bool SnippetLibrary::capture(int number, const edit::MessageEdit &edit)
{
    if (!isNumber(number))
        return false;
    const QString error = SnippetFile::write(path(number), selectionSnippet(edit));
    if (error.isEmpty())
        return true;
    tell(error);
    return false;
}

bool SnippetLibrary::insert(int number, edit::MessageEdit &edit)
{
    if (!isNumber(number))
        return false;
    const SnippetFile::Reading reading = SnippetFile::read(path(number));
    if (!reading.snippet) {
        tell(reading.error);
        return false;
    }
    return m_inserter.insert(edit, *reading.snippet);
}

} // namespace quillpad::snippets
