/*
 * Checks how a MariaDB URL is split into one account per cluster node, and which forms are
 * refused.
 */
#include <gmock/gmock.h>

#include "server/storage/connection.h"

namespace {

using server::parseMariaDbUrl;
using testing::HasSubstr;
using testing::Not;

// Flattens each account to one line, with the port always written out, so defaults show in the
// comparison.
std::vector<std::string> nodesOf(const std::string& url) {
    std::vector<std::string> nodes;
    for (const server::MariaDbAccount& node : parseMariaDbUrl(url)) {
        nodes.push_back(node.user + "@" + node.host + ":" + std::to_string(node.port) + "/" + node.database);
    }
    return nodes;
}

TEST(MariaDbUrl, NamesEachNodeOfACluster) {
    EXPECT_THAT(nodesOf("mysql://game@db.example/sarelune"),
                testing::ElementsAre("game@db.example:3306/sarelune"));
    // Nodes share the user and database but have their own port, 3306 if none is given. Brackets
    // keep the colons of an IPv6 address apart from the port and are dropped from the host.
    EXPECT_THAT(nodesOf("mysql://game@10.0.0.1:3307,10.0.0.2,[fd00::3]:3309/sarelune"),
                testing::ElementsAre("game@10.0.0.1:3307/sarelune", "game@10.0.0.2:3306/sarelune",
                                     "game@fd00::3:3309/sarelune"));
}

TEST(MariaDbUrl, RefusesOtherForms) {
    for (const char* url :
         {"mysql://db.example/sarelune", "mysql://game@db.example", "mysql://game@db.example/",
          "mysql://game@a,,b/sarelune", "mysql://game@a,/sarelune", "smtp://game@db.example/sarelune",
          "mysql://game:hunter2@a,b/sarelune", "mysql://game@a,b:hunter2@c/sarelune"}) {
        // The message must not repeat the password from the URL.
        EXPECT_THAT([&] { parseMariaDbUrl(url); },
                    testing::ThrowsMessage<std::invalid_argument>(Not(HasSubstr("hunter2"))))
            << url;
    }
}

}  // namespace
