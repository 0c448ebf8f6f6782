#include "diagnostics/link/DevIzudError.h"

#include "diagnostics/link/WinsockErrorText.h"

namespace diagnostics {

DevIzudError::DevIzudError(qint32 number, QString source)
    : platform::RunTimeError(number, WinsockErrorText(number)), m_source(std::move(source))
{
}

} // namespace diagnostics
