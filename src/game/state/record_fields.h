// The one table of the saved record. The struct, its start values, loading and saving all derive from it.
//
//     FIELD(type, name, start value, check)    always there
//     LATER(type, name, check)                 absent until it is first written
//
// A stored value that has another type or fails its check counts as absent. The checks and the start values
// that need working out are in record_json.cpp.
#pragma once

// clang-format off
#define SAVED_RECORD_FIELDS(FIELD, LATER)                                                                    \
    /* Version and device, rewritten at every start */                                                       \
    FIELD(std::string, gameVersion, "", anything)                                                            \
    FIELD(std::string, deviceID, "none", anything)                                                           \
    FIELD(std::string, platform, "none", anything)                                                           \
    FIELD(std::string, environment, "none", anything)                                                        \
    FIELD(std::string, deviceManufacturer, "none", anything)                                                 \
    FIELD(std::string, deviceModel, "none", anything)                                                        \
    FIELD(std::string, deviceArchitecture, "none", anything)                                                 \
    FIELD(std::string, androidApiLeveloriOSmodel, "none", anything)                                          \
    FIELD(std::string, deviceDetails, "none", anything)                                                      \
    FIELD(std::string, systemLocaleCountry, "none", anything)                                                \
    FIELD(std::string, systemLocaleLanguage, "none", anything)                                               \
    FIELD(std::string, store, "none", anything)                                                              \
    FIELD(std::string, phoneHasNotch, "NO", anything)                                                        \
    FIELD(double, iOSversion, 0, anything)                                                                   \
    FIELD(std::string, IDFA, "", anything)                                                                   \
    /* Account and server */                                                                                 \
    FIELD(std::string, DB_id, "0", isDigits)                                                                 \
    LATER(int, restorePending, between(1, 1)) /* the server has a copy that was not yet offered back */      \
    FIELD(int, registration, 0, between(0, 1))                                                               \
    FIELD(std::string, auth_type, "", anything)                                                              \
    FIELD(std::string, firstName, "none", anything)                                                          \
    FIELD(std::string, lastName, "none", anything)                                                           \
    FIELD(std::string, nickName, "none", anything)                                                           \
    FIELD(std::string, email, "none", anything)                                                              \
    FIELD(std::string, emailConfirmation, "", anything)                                                      \
    FIELD(std::string, facebook_ID, "0", anything)                                                           \
    FIELD(int, fbLoginAttempts, 0, atLeast(0))                                                               \
    FIELD(std::string, iOSplayerID, "", anything)                                                            \
    FIELD(std::string, iOSplayerName, "", anything)                                                          \
    FIELD(std::string, agreeToTerms, "not yet", anything)                                                    \
    FIELD(double, page, 0, anything)                                                                         \
    FIELD(std::string, rank, "0", anything)                                                                  \
    FIELD(int, businessModel, 0, anything)                                                                   \
    FIELD(int, migratedFromOriginalVM, 0, between(0, 2))                                                     \
    LATER(std::string, dateFirstPlayed, anything)                                                            \
    LATER(std::string, sentDBfinishedData, anything)                                                         \
    LATER(StoredCommand, doTheseParamsAfterFinishedData, anything)                                           \
    LATER(std::string, reportDateCertEarnedToThisField, anything)                                            \
    LATER(std::string, giftPaidNotCleared, anything) /* a gift paid before the server confirmed it gone */   \
    /* Economy and levels */                                                                                 \
    FIELD(int, score, 0, atLeast(0))                                                                         \
    FIELD(int, goldCoins, startingGold(), atLeast(0))                                                        \
    FIELD(int, lives, startingLives(), atLeast(0))                                                           \
    FIELD(int, coinsEarned, 0, atLeast(0))                                                                   \
    FIELD(int, friendsInvited, 0, atLeast(0))                                                                \
    FIELD(int, rewardVideoCounter, 0, atLeast(0))                                                            \
    FIELD(std::string, lastDayPlayed, todaysDayKey(), anything)                                              \
    FIELD(int, howManyQuestionsWereAnsweredLastTimeFreeGoldWasSpin, -100, anything)                          \
    FIELD(int, levels, 1, atLeast(1))                                                                        \
    FIELD(int, level30, 0, between(0, 1))                                                                    \
    FIELD(int, levelToSeeOtherModules, 10, anything)                                                         \
    /* The current module */                                                                                 \
    FIELD(std::string, currentQuestionsModule, "MAIN_", isModulePrefix)                                      \
    FIELD(int, currentQuestionsModuleNumber, 1, between(1, moduleCount))                                     \
    FIELD(Texts, questionModulesUnlocked, ModuleTables::questionModulesAvailable, each(isModulePrefix))      \
    FIELD(Numbers, newCertToCelebrateA, Numbers(), each(between(1, 5)))                                      \
    FIELD(Numbers, newCertToCelebrateB, Numbers(), each(between(1, 6)))                                      \
    FIELD(Texts, achievementLabels, ModuleTables::allModules_achievementLabels[1], listOf(8, anything))      \
    FIELD(Texts, certText, ModuleTables::allModules_certText[1], listOf(6, anything))                        \
    FIELD(Texts, filenamesSuffixes, ModuleTables::allModules_filenamesSuffixes[1], listOf(9, anything))      \
    /* The mirror of its slot; written through the setters of SavedRecord */                                 \
    FIELD(int, level, 1, atLeast(1))                                                                         \
    FIELD(int, numberOfQuestionsAnswered, 0, atLeast(0))                                                     \
    FIELD(int, numberOfQuestionsAnsweredRight, 0, atLeast(0))                                                \
    FIELD(double, accuracy, 0, atLeast(0))                                                                   \
    FIELD(Numbers, questionCounterPerCategory, firstQuestions(), isCounterList)                              \
    FIELD(std::string, certsEarned, noCertificates, isCertificateLetters)                                    \
    FIELD(double, bestFinishedAccuracy, 0, atLeast(0))                                                       \
    FIELD(int, bestFinishedScore, 0, atLeast(0))                                                             \
    /* A slot for each module */                                                                             \
    FIELD(Numbers, allModules_level, slotsOf(1), slots(atLeast(1)))                                          \
    FIELD(Numbers, allModules_numberOfQuestionsAnswered, slotsOf(0), slots(atLeast(0)))                      \
    FIELD(Numbers, allModules_numberOfQuestionsAnsweredRight, slotsOf(0), slots(atLeast(0)))                 \
    FIELD(List<double>, allModules_accuracy, slotsOf(0.0), slots(atLeast(0)))                                \
    FIELD(List<Numbers>, allModules_questionCounterPerCategory, slotsOf(firstQuestions()),                   \
          slots(isCounterList))                                                                              \
    FIELD(Texts, allModules_certsEarned, slotsOf<std::string>(noCertificates), slots(anything))              \
    FIELD(List<double>, allModules_bestFinishedAccuracy, slotsOf(0.0), slots(atLeast(0)))                    \
    FIELD(Numbers, allModules_bestFinishedScore, slotsOf(0), slots(atLeast(0)))                              \
    FIELD(List<Texts>, allModules_achievementLabels, List<Texts>(), anything) /* these three stay empty */   \
    FIELD(List<Texts>, allModules_certText, List<Texts>(), anything)                                         \
    FIELD(List<Texts>, allModules_filenamesSuffixes, List<Texts>(), anything)                                \
    /* Prompts, tutorials and first taps */                                                                  \
    LATER(int, seenIntro, anything)                                                                          \
    LATER(int, tutorialCircle, anything)                                                                     \
    FIELD(int, shownTutorial, 0, atLeast(0))                                                                 \
    FIELD(Numbers, powerUpsTutorialClicked, Numbers::filled(4, 0), listOf(4, between(0, 1)))                 \
    FIELD(std::string, rating, "none", anything)                                                             \
    FIELD(std::string, share, "", anything)                                                                  \
    FIELD(std::string, clickedKnowGod, "", anything)                                                         \
    FIELD(std::string, clickedJFP, "", anything)                                                             \
    FIELD(std::string, clickedBMR, "", anything)                                                             \
    FIELD(std::string, clickedOurAd, "", anything)                                                           \
    LATER(int, copiedShareImage, anything)                                                                   \
    LATER(std::int64_t, lastTimeRequestedShare, atLeast(0))                                                  \
    LATER(int, lastLevelRequestedShare, atLeast(0))                                                          \
    /* Notifications and tracking */                                                                         \
    FIELD(std::string, notificationsToken, "none", anything)                                                 \
    FIELD(std::string, notificationsAccepted, "no", anything)                                                \
    FIELD(std::string, localNotifications, "none", anything)                                                 \
    FIELD(std::string, acceptNotifications, "no", anything)                                                  \
    FIELD(std::string, lastDayAskedToTurnOnNotifications, "0", anything)                                     \
    LATER(std::string, allowNotificaitons, anything)                                                         \
    LATER(std::string, isAttPopupShown, anything)                                                            \
    /* Place and age */                                                                                      \
    FIELD(std::string, ipAddress, "none", anything)                                                          \
    FIELD(std::string, ipCountry, "none", anything)                                                          \
    FIELD(std::string, cityAndState, "none", anything)                                                       \
    FIELD(std::string, longitude, "none", anything)                                                          \
    FIELD(std::string, latitude, "none", anything)                                                           \
    LATER(std::string, ageRangeText, anything)                                                               \
    LATER(int, age, anything)                                                                                \
    LATER(int, birthDay, anything)                                                                           \
    LATER(int, birthMonth, anything)                                                                         \
    LATER(int, birthYear, anything)                                                                          \
    /* Bot check */                                                                                          \
    FIELD(int, botCount, 0, atLeast(0))                                                                      \
    FIELD(std::string, botScreen, "", anything)                                                              \
    FIELD(std::string, botSuspect, "NO", anything)                                                           \
    /* Preferences, and what comes next in turn */                                                           \
    FIELD(int, soundOn, 1, between(0, 1))                                                                    \
    FIELD(int, musicOn, 1, between(0, 1))                                                                    \
    FIELD(std::string, translation, "NASB", isTranslation)                                                   \
    FIELD(int, gameMusicCounter, 0, atLeast(0))                                                              \
    FIELD(int, wisdomBreakCounter, 0, atLeast(0))                                                            \
    LATER(int, sweetCounter_s, atLeast(0))
// clang-format on
