#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

// A fresh data folder per test, inside a fresh folder of its own (so what lies beside the data
// folder belongs to the test too), removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::make_unique<test::TempFolder>("qb-save");
        folder = *root_ / "data";
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { root_.reset(); }

    std::string ReadFile(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteFile(const std::filesystem::path& p, const std::string& text) const {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;

private:
    std::unique_ptr<test::TempFolder> root_;
};
