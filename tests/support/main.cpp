/*
 * Runs the tests with one Qt environment alive throughout.
 */
#include <gmock/gmock.h>

#include "platform/headless.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const trm::HeadlessQt qt;
    return RUN_ALL_TESTS();
}
