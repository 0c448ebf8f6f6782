#pragma once

namespace venuebook::tables {

// The two tables a site names: the modes its sign cycles in Automode, and its tune on receipt.
enum class TableKind { Automode, Tune };

} // namespace venuebook::tables
