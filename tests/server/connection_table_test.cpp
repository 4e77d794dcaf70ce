/*
 * Checks the bookkeeping of a server's open connections with times made up by the test, so nothing
 * here has to wait. `opened` and `answered` return the sockets to close so that the limits hold,
 * `overdue` those whose time is up. The expected lists also show that a socket once returned is
 * not returned again.
 */
#include "server/connection_table.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

namespace {

using server::Caller;
using server::ConnectionTable;
using namespace std::chrono_literals;

Caller callerOf(const char* text) {
    sockaddr_in6 ipv6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET6, text, &ipv6.sin6_addr) == 1)
        return server::callerAt(reinterpret_cast<const sockaddr*>(&ipv6));
    sockaddr_in ipv4{.sin_family = AF_INET};
    EXPECT_EQ(inet_pton(AF_INET, text, &ipv4.sin_addr), 1) << text;
    return server::callerAt(reinterpret_cast<const sockaddr*>(&ipv4));
}

TEST(ConnectionTable, CountsAnIpv6NetworkOf64AsOneCallerAndIpv4ByAddress) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:fffe", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"::ffff:192.0.2.7", "192.0.2.7", true},
        {"192.0.2.7", "192.0.2.8", false},
        {"::c000:207", "192.0.2.7", false},
    };
    for (const auto& [one, other, isSame] : cases) EXPECT_EQ(callerOf(one) == callerOf(other), isSame) << one;
}

TEST(ConnectionTable, LetsEachCallerHoldOnlySoMany) {
    ConnectionTable table({.connections = 100,
                           .perCaller = 2,
                           .keptAlive = 10,
                           .greeting = 5s,
                           .greetingSpread = 0s,
                           .keepAlive = 20s});
    const auto now = std::chrono::steady_clock::now();
    EXPECT_TRUE(table.opened(10, callerOf("2001:db8::1"), now).empty());
    // Written out, this is 2001:db8:0:0:2:0:0:2, so it shares its first four groups with socket 10
    // and takes the second place of the same caller.
    EXPECT_TRUE(table.opened(11, callerOf("2001:db8::2:0:0:2"), now).empty());
    EXPECT_FALSE(table.mayConnect(callerOf("2001:db8::3")));
    EXPECT_TRUE(table.mayConnect(callerOf("2001:db8:0:1::1")));
    table.closed(10);
    EXPECT_TRUE(table.mayConnect(callerOf("2001:db8::3")));
}

TEST(ConnectionTable, MakesRoomWithWhoeverHasKeptItWaitingLongest) {
    ConnectionTable table({.connections = 3,
                           .perCaller = 10,
                           .keptAlive = 10,
                           .greeting = 5s,
                           .greetingSpread = 0s,
                           .keepAlive = 20s});
    const auto start = std::chrono::steady_clock::now();
    const Caller caller = callerOf("192.0.2.1");
    for (const int socket : {1, 2, 3}) EXPECT_TRUE(table.opened(socket, caller, start + socket * 1s).empty());
    table.serving(1);  // at work on its request, so not waiting
    // Its wait starts anew at 4 s, which leaves socket 3, waiting since 3 s, as the longest.
    EXPECT_TRUE(table.answered(2, start + 4s).empty());
    EXPECT_EQ(table.opened(4, caller, start + 5s), std::vector{3});
    // Still being closed, so it makes no more room.
    EXPECT_EQ(table.opened(5, caller, start + 6s), std::vector{2});

    // Socket 4 had 5 s from its opening at 5 s; socket 5 has until 11 s, and socket 1 is being
    // served.
    EXPECT_EQ(table.overdue(start + 10500ms), std::vector{4});
    EXPECT_TRUE(table.answered(1, start + 11s).empty());
    // Socket 1 was answered at 11 s and kept for 20 s more, to 31 s. Sockets 2, 3 and 4 were
    // returned before.
    EXPECT_EQ(table.overdue(start + 32s), (std::vector{1, 5}));
}

TEST(ConnectionTable, ClosesTheLongestKeptAliveBeyondItsShare) {
    ConnectionTable table({.connections = 10,
                           .perCaller = 10,
                           .keptAlive = 2,
                           .greeting = 5s,
                           .greetingSpread = 0s,
                           .keepAlive = 20s});
    const auto start = std::chrono::steady_clock::now();
    for (const int socket : {1, 2, 3})
        EXPECT_TRUE(table.opened(socket, callerOf("192.0.2.1"), start).empty());
    EXPECT_TRUE(table.answered(2, start + 1s).empty());
    EXPECT_TRUE(table.answered(1, start + 2s).empty());
    // A third idle connection is one too many, and socket 2 has been idle the longest, since 1 s.
    EXPECT_EQ(table.answered(3, start + 3s), std::vector{2});
    EXPECT_EQ(table.overdue(start + 30s), (std::vector{1, 3}));
}

TEST(ConnectionTable, SpreadsTheEndsOfThoseWhoConnectedTogether) {
    ConnectionTable table({.connections = 1000,
                           .perCaller = 1000,
                           .keptAlive = 10,
                           .greeting = 5s,
                           .greetingSpread = 1s,
                           .keepAlive = 20s});
    const auto start = std::chrono::steady_clock::now();
    for (int socket = 0; socket < 100; ++socket)
        EXPECT_TRUE(table.opened(socket, callerOf("192.0.2.1"), start).empty());
    EXPECT_TRUE(table.overdue(start + 5s).empty());
    // Half the spread has passed, so a fair part of the 100 has to be due, within wide bounds. As
    // `overdue` returns none twice, both calls together make 100.
    const std::size_t halfway = table.overdue(start + 5500ms).size();
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 80);
    EXPECT_EQ(halfway + table.overdue(start + 6s).size(), 100);
}

}  // namespace
