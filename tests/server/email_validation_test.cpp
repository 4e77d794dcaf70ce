#include "server/email_validation.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "server/files.h"
#include "server/https_server.h"
#include "server/on_database.h"
#include "server/owned.h"

namespace {

using support::ServerProcess;
using testing::HasSubstr;
using testing::Not;

TEST_F(OnDatabase, TheLinkInTheMailValidatesOnce) {
    const std::string id = client.createPlayer("device-1");
    client.send(sample::registration(id, "GGL", "ann@example.org"));
    EXPECT_TRUE(server.mails().empty());

    client.send(sample::registration(id, "email", "ann@example.org"));
    ASSERT_EQ(server.mails().size(), 1);
    EXPECT_THAT(server.mails()[0], HasSubstr("\r\nTo: ann@example.org\r\n"));
    const std::string link = ServerProcess::linkIn(server.mails()[0]);
    const std::string token = link.substr(link.find('=') + 1);
    EXPECT_THAT(testing::PrintToString(server.sql("SELECT * FROM validation_mails")), Not(HasSubstr(token)));

    EXPECT_EQ(client.get(link + "0").status, 410);
    EXPECT_EQ(column(id, "emailValidationCode"), "1");
    EXPECT_EQ(client.get(link).status, 200);
    EXPECT_EQ(column(id, "emailValidationCode"), "");
    EXPECT_EQ(client.get(link).status, 410);

    client.send(sample::registration(id, "email", "ann@example.org"));
    EXPECT_EQ(column(id, "emailValidationCode"), "");
    EXPECT_EQ(server.mails().size(), 1);
    client.send(sample::registration(id, "email", "new@example.org"));
    EXPECT_EQ(column(id, "emailValidationCode"), "1");
    EXPECT_EQ(server.mails().size(), 2);
}

TEST_F(OnDatabase, ALinkDiesWithTimeAndWithAChangeOfAddress) {
    const std::string id = client.createPlayer("device-1");
    const auto follow = [&](int mail) {
        return client.get(ServerProcess::linkIn(server.mails().at(mail))).status;
    };
    client.send(sample::registration(id, "email", "ann@example.org"));
    client.send(sample::registration(id, "email", "victim@example.org"));
    EXPECT_EQ(follow(0), 410);

    server.sql("UPDATE validation_mails SET sentAt = sentAt - ?", {server::linkLifetimeHours * 3600 + 1});
    EXPECT_EQ(follow(1), 410);
    EXPECT_EQ(column(id, "emailValidationCode"), "1");

    client.send(sample::resendValidation(id));
    EXPECT_EQ(follow(2), 200);
}

TEST_F(OnDatabase, MailsAreLimitedForEachRowAndEachAddress) {
    const std::string id = client.createPlayer("device-1");
    for (const char* notOneAddress :
         {"none", "a@example.org,b@example.org", "<a@example.org>", "a b@example.org"}) {
        EXPECT_THAT(client.send(sample::registration(id, "email", notOneAddress)), IsConfirmed());
    }
    EXPECT_TRUE(server.mails().empty());

    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string address = std::to_string(attempt) + "@example.org";
        EXPECT_THAT(client.send(sample::registration(id, "email", address)), IsConfirmed());
    }
    EXPECT_EQ(server.mails().size(), server::maxMailsPerDay);

    const char* oneMailbox[] = {"ann@example.org", "ANN@Example.org", "ann+1@example.org",
                                "Ann+games+2@EXAMPLE.ORG"};
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string throwaway = client.createPlayer("device-2");
        client.send(sample::registration(throwaway, "email", oneMailbox[attempt % 4]));
        client.send(sample::deleteAccount(throwaway, ""));
    }
    EXPECT_EQ(server.mails().size(), 2 * server::maxMailsPerDay);

    server.sql("UPDATE validation_mails SET sentAt = sentAt - ?", {25 * 3600});
    client.send(sample::resendValidation(id));
    EXPECT_EQ(server.mails().size(), 2 * server::maxMailsPerDay + 1);
}

// Plays a mail server for one caller, and gives everything that the caller said.
std::string receiveOneMail(int listening) {
    pollfd waiting{.fd = listening, .events = POLLIN};
    if (poll(&waiting, 1, 30'000) != 1) return "nobody called";
    const int caller = accept(listening, nullptr, nullptr);
    const server::Owned<std::FILE, std::fclose> lines(fdopen(caller, "r"));
    const auto say = [&](const char* answer) { dprintf(caller, "%s\r\n", answer); };

    std::string heard;
    bool inMessage = false;
    say("220 ready");
    for (std::array<char, 1000> buffer{}; std::fgets(buffer.data(), buffer.size(), lines.get());) {
        const std::string line = buffer.data();
        heard += line;
        inMessage = line == "DATA\r\n" || (inMessage && line != ".\r\n");
        if (line.starts_with("EHLO"))
            say("250-hello\r\n250 AUTH PLAIN");
        else if (line.starts_with("AUTH"))
            say("334 ");
        else if (heard.ends_with("AUTH PLAIN\r\n" + line))
            say("235 welcome");
        else if (line == "DATA\r\n")
            say("354 go on");
        else if (!inMessage)
            say("250 ok");
    }
    return heard;
}

TEST(Smtp, CarriesTheMailWithoutHoldingUpTheRequest) {
    const server::Listener smtp = server::listenOn("127.0.0.1", 0);
    const support::WorkFolder folder;
    server::writePrivateFile(folder.path() / "password", "secret\n");
    const ServerProcess server({"--smtp", "smtp://game@127.0.0.1:" + std::to_string(smtp.port),
                                "--smtp-password-file", folder.path() / "password", "--mail-from",
                                "game@example.org", "--public-host", "play.example.org"});
    support::ScriptClient client(server);

    // The mail server has not said a word when this is answered.
    EXPECT_THAT(
        client.send(sample::registration(client.createPlayer("device-1"), "email", "ann@example.org")),
        IsConfirmed());

    const std::string heard = receiveOneMail(smtp.socket);
    close(smtp.socket);
    EXPECT_THAT(heard, HasSubstr("AGdhbWUAc2VjcmV0"));  // the user and the password in Base64
    EXPECT_THAT(heard, HasSubstr("MAIL FROM:<game@example.org>\r\nRCPT TO:<ann@example.org>\r\n"));
    EXPECT_THAT(heard, HasSubstr("https://play.example.org/access_velmora/validateEmail.php?token="));
}

}  // namespace
