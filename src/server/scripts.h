// What the server answers at each of its addresses: the database script, the location script, and the link
// in a validation mail.
#pragma once

#include "protocol/reply.h"
#include "server/email_validation.h"
#include "server/https_server.h"
#include "server/locator.h"
#include "server/mailer.h"
#include "server/rankings.h"
#include "server/settings.h"
#include "server/storage/database.h"

namespace server {

class Scripts {
public:
    struct Sender {
        std::string address;
        std::string linkHost;  // HOST[:PORT] as players reach this server
    };

    // The new rows that one address may make in an hour.
    static constexpr int defaultNewRowsPerHour = 20;

    Scripts(Settings settings, Database& database, const Locator& locator, Mailer& mailer, Sender sender,
            int newRowsPerHour = defaultNewRowsPerHour);

    // For any number of threads at once.
    Response answer(const Request& request);

private:
    protocol::Reply runScript(const Request& request);
    protocol::Rows carryOut(const protocol::Statement& statement, const std::string& callerAddress);
    void updateWholeRecord(const protocol::Statement& statement);
    void updateAndValidate(const protocol::Statement& statement);
    bool deleteAccount(const protocol::Statement& statement);
    Response followValidationLink(std::string_view token);

    Settings settings_;
    Database& database_;
    const Locator& locator_;
    Mailer& mailer_;
    Sender sender_;
    int newRowsPerHour_;
    Rankings rankings_;
};

}  // namespace server
