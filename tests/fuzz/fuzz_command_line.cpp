// The command line: the input cut at NUL bytes into arguments, read as the executable and the
// device services read them.
#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "engine/device/DeviceOptions.h"
#include "engine/runtime/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::string_view text = fuzz::Text(data, size);
    std::vector<std::string_view> args;
    while (!text.empty() && args.size() < 64) {
        const std::size_t end = text.find('\0');
        args.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    engine::CommandLine options;
    std::string error;
    engine::CommandLine::Parse(args, options, error);
    engine::DeviceOptions::FromArgs(args);
    return 0;
}
