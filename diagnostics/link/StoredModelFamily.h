#pragma once

#include <QString>

namespace diagnostics {

// The controller families whose commands the read and configure dialogs keep on tabs of
// their own, as the sign model the address dialog last found (AppSettings\SignModel) names
// them. The comparison is exact: any other text, or none, is no family.
enum class StoredModelFamily { None, Elderline, Tintara, WexmoorKelvane };

StoredModelFamily FamilyOfStoredModel(const QString &signModel);

} // namespace diagnostics
