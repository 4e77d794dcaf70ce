/*
 * Builds plain-text mails and delivers them in one of two ways behind the same interface. The
 * folder variant writes the file within send itself, while the SMTP variant puts the mail in a
 * bounded queue that a single background thread empties. That queue is shared under a mutex, which
 * is released during a delivery. Both variants log a failed mail and drop it, without a second
 * try.
 */
#include "server/mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

#include "server/files.h"
#include "server/log.h"
#include "server/owned.h"
#include "server/secrets.h"
#include "server/url.h"

namespace server {
namespace {

// The first eight characters of a token keep two names apart even when the clock gives both the
// same time.
std::string uniqueName() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return fmt::format("{}-{:.8}", std::chrono::nanoseconds(now).count(), newToken());
}

// The sender must contain an @: the Message-ID ends in the sender's text from there on, and substr
// throws when find gives npos.
std::string messageText(const Mail& mail) {
    return fmt::format(
        "Date: {:%a, %d %b %Y %T} +0000\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\nMessage-ID: <{}{}>\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{}",
        fmt::gmtime(std::time(nullptr)), mail.from, mail.to, mail.subject, uniqueName(),
        mail.from.substr(mail.from.find('@')), mail.body);
}

class FolderMailer : public Mailer {
public:
    explicit FolderMailer(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void send(Mail mail) override {
        try {
            writePrivateFile(folder_ / (uniqueName() + ".eml"), messageText(mail));
        } catch (const std::exception& error) {
            logProblem(fmt::format("a mail was dropped: {}", error.what()));
        }
    }

private:
    std::filesystem::path folder_;
};

class SmtpMailer : public Mailer {
public:
    // parts_ is parsed from the member url_, so url_ has to stay declared before it.
    SmtpMailer(std::string url, std::string password)
        : url_(std::move(url)), parts_(parseUrl(url_)), password_(std::move(password)) {
        if (parts_.scheme != "smtp" && parts_.scheme != "smtps") {
            throw std::invalid_argument("the SMTP URL must begin with smtp:// or smtps://");
        }
        // Started last, once the URL is accepted and the members that the thread uses are built.
        sender_ = std::jthread([this](const std::stop_token& stop) { sendUntilStopped(stop); });
    }

    void send(Mail mail) override {
        const std::lock_guard lock(mutex_);
        // At the limit the new mail is dropped, and those already waiting keep their places.
        if (waiting_.size() >= maxWaitingMails) return logProblem("a mail was dropped: too many are waiting");
        waiting_.push_back(std::move(mail));
        mailArrived_.notify_one();
    }

private:
    static constexpr std::size_t maxWaitingMails = 10'000;
    static constexpr long deliverySeconds = 15;

    // What is waiting at the stop still goes out, unless the mail server fails.
    void sendUntilStopped(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop, wait still returns true while mails are left, and false once the queue is
        // empty. That is what drains the queue before the thread ends.
        while (mailArrived_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            const Mail mail = std::move(waiting_.front());
            waiting_.pop_front();
            // A delivery may take up to deliverySeconds; holding the lock for it would make send
            // wait as long.
            lock.unlock();
            if (const CURLcode status = deliver(mail); status != CURLE_OK) {
                logProblem(fmt::format("a mail was dropped: {}", curl_easy_strerror(status)));
                // Gives up the rest after a failure during the stop. With a dead server, ten
                // waiting mails could otherwise hold up the destructor for 10 × 15 = 150 seconds.
                if (stop.stop_requested()) return;
            }
            lock.lock();
        }
    }

    CURLcode deliver(const Mail& mail) const {
        std::string message = messageText(mail);
        // The stream reads straight from the buffer of message, which must therefore outlive it
        // and stay unchanged until the transfer ends.
        const Owned<std::FILE, std::fclose> source(fmemopen(message.data(), message.size(), "r"));
        const Owned<curl_slist, curl_slist_free_all> recipients(curl_slist_append(nullptr, mail.to.c_str()));
        const Owned<CURL, curl_easy_cleanup> session(curl_easy_init());
        if (!source || !recipients || !session) return CURLE_OUT_OF_MEMORY;

        CURL* curl = session.get();
        const bool isLocal = parts_.host == "localhost" || parts_.host == "127.0.0.1" || parts_.host == "::1";
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        // With CURLUSESSL_ALL the delivery fails when the server offers no TLS, instead of going
        // on in the clear.
        curl_easy_setopt(curl, CURLOPT_USE_SSL,
                         static_cast<long>(isLocal ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        if (!parts_.user.empty()) {
            curl_easy_setopt(curl, CURLOPT_USERNAME, parts_.user.c_str());
            curl_easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
        }
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.from.c_str());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READDATA, source.get());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, deliverySeconds);
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        return curl_easy_perform(curl);
    }

    std::string url_;
    Url parts_;
    std::string password_;
    std::mutex mutex_;
    std::condition_variable_any mailArrived_;
    std::deque<Mail> waiting_;
    // Declared last, so destroyed first: its destructor requests the stop and joins while the
    // queue, the mutex and the URL still exist.
    std::jthread sender_;
};

}  // namespace

bool isMailAddress(std::string_view text) {
    constexpr std::size_t longestAddress = 254;
    // The character is unsigned so that bytes above 0x7F, as in UTF-8 text, are not negative and
    // refused as control characters. The first test covers CR, LF and the space.
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || c == 0x7F ||
               std::string_view("<>()[],;:\\\"").find(static_cast<char>(c)) != std::string_view::npos;
    };
    return text.size() <= longestAddress && std::ranges::count(text, '@') == 1 && !text.starts_with('@') &&
           !text.ends_with('@') && std::ranges::none_of(text, isForbidden);
}

std::unique_ptr<Mailer> mailToFolder(std::filesystem::path folder) {
    return std::make_unique<FolderMailer>(std::move(folder));
}

std::unique_ptr<Mailer> mailThroughSmtp(const std::string& url, std::string password) {
    return std::make_unique<SmtpMailer>(url, std::move(password));
}

}  // namespace server
