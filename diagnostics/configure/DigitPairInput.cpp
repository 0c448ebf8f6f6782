#include "diagnostics/configure/DigitPairInput.h"

#include "diagnostics/configure/ConfigureRun.h"

namespace diagnostics {

DigitPair ReadDigitPair(ConfigureRun &run, const char *firstList, const char *secondList, int index)
{
    DigitPair pair{ControlName(firstList, index), ControlName(secondList, index), {}, {}};
    pair.first = run.controls.text(pair.firstList);
    pair.second = run.controls.text(pair.secondList);
    return pair;
}

bool DigitPairComplete(ConfigureRun &run, const DigitPair &pair, const QString &missing)
{
    if (pair.first.isEmpty())
        run.refuse(missing, pair.firstList);
    else if (pair.second.isEmpty())
        run.refuse(missing, pair.secondList);
    else
        return true;
    return false;
}

bool DigitPairNotEverySign(ConfigureRun &run, const DigitPair &pair, const QString &everySign)
{
    if (pair.address() != "00")
        return true;
    run.refuse(everySign, pair.firstList);
    return false;
}

} // namespace diagnostics
