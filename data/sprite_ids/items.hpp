#pragma once

namespace spr {
}  // namespace spr
