// The sprite authoring tools' program: see tools/sprites/SpriteTools.hpp.

#include <iostream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "tools/sprites/SpriteTools.hpp"

// Sets up logging, the main thread and the tool templates before the sprite tools run; their
// result becomes the exit code.
int main(int argc, char** argv) {
    engine::InitLogging();
    engine::MainThread::BindToCurrentThread();
    Zelk::Tools::RegisterToolTemplates();
    return Zelk::Tools::RunSpriteTools(argc, argv, std::cout, std::cerr);
}
