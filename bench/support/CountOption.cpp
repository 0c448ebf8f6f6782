#include "bench/support/CountOption.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

int takeCountOption(int &argc, char **argv, const char *name, int fallback)
{
    const std::string prefix = std::string("--") + name + "=";
    int count = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            count = std::max(1, std::atoi(argv[i] + prefix.size()));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return count;
}
