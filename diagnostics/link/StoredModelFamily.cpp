#include "diagnostics/link/StoredModelFamily.h"

namespace diagnostics {

StoredModelFamily FamilyOfStoredModel(const QString &signModel)
{
    if (signModel == u"Korvella Kelvane sign" || signModel == u"Korvella Wexmoor sign")
        return StoredModelFamily::WexmoorKelvane;
    if (signModel == u"Korvella Tintara (8300) sign")
        return StoredModelFamily::Tintara;
    if (signModel == u"Korvella Elderline Series sign")
        return StoredModelFamily::Elderline;
    return StoredModelFamily::None;
}

} // namespace diagnostics
