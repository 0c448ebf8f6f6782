#include "tickerbox/Tickerbox.h"

#include "tickerbox/CounterFileEditor.h"

#include "platform/widgets/QtPrompter.h"

extern "C" int EditCounterFile(QWidget *owner)
{
    platform::QtPrompter prompter(owner);
    return tickerbox::editCounterFile(owner, prompter) ? 1 : 0;
}
