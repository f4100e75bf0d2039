#pragma once
// Registers every engine component class (render, UI, physics, particles, animation, audio) with
// the ComponentRegistry. Each module's install point registers its own; this is for programs that
// load templates without installing every system (tools, tests). Calling it again does nothing.
namespace engine {

void RegisterEngineComponents();

}  // namespace engine
