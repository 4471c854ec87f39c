#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Takes the place of GoogleTest's printer, so that the output is the table and what went wrong.
class FailurePrinter final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override { name = test.name(); }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        const bool isMiss = !result.file_name() && result.nonfatally_failed();
        if (result.failed() && !isMiss) std::cout << "FAIL " << name << ": " << result.message() << std::endl;
    }

    std::string name;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    return RUN_ALL_TESTS();
}
