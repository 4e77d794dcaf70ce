#include "server/unfinished_requests.h"

#include <gtest/gtest.h>

namespace {

using server::UnfinishedRequests;

TEST(UnfinishedRequests, CutsTheConnectionThatHoldsTheMostWhenTheTotalIsOver) {
    UnfinishedRequests requests(100);
    EXPECT_TRUE(requests.received(1, 50).empty());
    EXPECT_TRUE(requests.received(2, 30).empty());
    EXPECT_TRUE(requests.received(3, 10).empty());
    // The one that brings the total over is not the one that holds the most.
    EXPECT_EQ(requests.received(3, 15), std::vector{1});
    EXPECT_EQ(requests.total(), 55);
    // A cut connection's bytes count no more, though some may still arrive before it is closed.
    EXPECT_TRUE(requests.received(1, 1000).empty());
    EXPECT_EQ(requests.received(2, 60), std::vector{2});
    EXPECT_EQ(requests.total(), 25);

    requests.limitTo(10);
    EXPECT_EQ(requests.received(4, 5), std::vector{3});
    EXPECT_EQ(requests.total(), 5);
}

TEST(UnfinishedRequests, CountsEachRequestFromNothingAndForgetsAClosedConnection) {
    UnfinishedRequests requests(100);
    EXPECT_TRUE(requests.received(1, 60).empty());
    requests.answered(1);
    EXPECT_TRUE(requests.received(1, 30).empty());
    EXPECT_TRUE(requests.received(2, 70).empty());
    EXPECT_EQ(requests.total(), 100);

    requests.closed(2);
    EXPECT_EQ(requests.total(), 30);
    requests.answered(1);
    EXPECT_EQ(requests.total(), 0);
    // A new connection on the same socket, which the cut one had been, is counted again.
    EXPECT_EQ(requests.received(1, 101), std::vector{1});
    requests.closed(1);
    EXPECT_TRUE(requests.received(1, 100).empty());
}

}  // namespace
