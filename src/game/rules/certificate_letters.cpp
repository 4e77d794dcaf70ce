/*
 * Records a finished category as a Y and queues its certificate for celebration; the best finished
 * result is kept apart from that.
 */
#include "game/rules/certificate_letters.h"

namespace game {

bool awardCategoryCertificate(SavedRecord& record, int category, int questionCount) {
    std::string letters = record.certsEarned;
    char& letter = letters.at(category - 1);
    // The counter has to pass the last question: with 10 questions, 11 earns the letter. A letter
    // already Y earns nothing again.
    if (record.questionCounterPerCategory[category + 1] <= questionCount || letter == 'Y') return false;

    letter = 'Y';
    record.reportDateCertEarnedToThisField = "dateCert" + std::to_string(category) + "Earned";
    record.newCertToCelebrateA.add(category);
    record.newCertToCelebrateB.add(category);
    // Once the first five letters are all Y, the sixth follows.
    if (letters == "YYYYYN") {
        letters = "YYYYYY";
        record.newCertToCelebrateB.add(moduleCertificate);
    }
    record.setCertsEarned(letters);
    return true;
}

void raiseBestFinished(SavedRecord& record) {
    if (record.accuracy > record.bestFinishedAccuracy) record.setBestFinished(record.accuracy, record.score);
}

}  // namespace game
