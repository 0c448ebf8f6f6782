#pragma once

#include "ConfigureBench.h"

#include <QStringList>

// The texts of every box the run showed, in order.
inline QStringList shownTexts(const ConfigureBench &b)
{
    QStringList texts;
    for (const auto &shown : b.bench.services.prompter.messages)
        texts.append(shown.text);
    return texts;
}
