#include "engine/base/Log.h"

int main() {
    engine::Log::Info("quorvin-brawl");
    return 0;
}
