#include "corbelon/Start.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream errors(stderr);
    return corbelon::start(application.arguments().mid(1), platform::Folders::installFolder(), errors);
}
