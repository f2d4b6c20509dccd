#pragma once

namespace zq {

enum class ListOrientation { horizontal, vertical };

} // namespace zq
