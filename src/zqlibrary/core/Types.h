#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Time.h"

namespace engine {
class Display;
class DisplayObject;
class Group;
class Runtime;
struct TouchEvent;
enum class Directory;
enum class ReferencePoint;
enum class TouchPhase;
} // namespace engine

// The engine's everyday names. Whoever uses one that is only declared here includes its header.
namespace zq {

using namespace std::chrono_literals;

using engine::Bounds;
using engine::Color;
using engine::Directory;
using engine::Display;
using engine::DisplayObject;
using engine::Group;
using engine::Handle;
using engine::Json;
using engine::Millis;
using engine::Owner;
using engine::Point;
using engine::ReferencePoint;
using engine::Runtime;
using engine::Seconds;
using engine::Size;
using engine::TouchEvent;
using engine::TouchPhase;

} // namespace zq
