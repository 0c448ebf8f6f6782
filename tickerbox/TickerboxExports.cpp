#include "tickerbox/Tickerbox.h"

#include "tickerbox/CounterFileEditor.h"
#include "tickerbox/NewsFileEditor.h"

#include "platform/widgets/QtPrompter.h"

extern "C" int EditNewsFile(QWidget *owner)
{
    platform::QtPrompter prompter(owner);
    return tickerbox::editNewsFile(owner, prompter) ? 1 : 0;
}

extern "C" int EditCounterFile(QWidget *owner)
{
    platform::QtPrompter prompter(owner);
    return tickerbox::editCounterFile(owner, prompter) ? 1 : 0;
}
