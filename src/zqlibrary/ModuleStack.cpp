/*
 * Pops modules singly, since a vector's destructor promises no order.
 */
#include "zqlibrary/ModuleStack.h"

#include "engine/display/Display.h"

namespace zq {

ModuleStack::~ModuleStack() {
    display_.clearStage();
    while (!modules_.empty())
        modules_.pop_back();
}

} // namespace zq
