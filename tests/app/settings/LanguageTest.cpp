/*
 * Runs Language::choose over a table of inputs and compares the choice for each row. The inputs
 * are handed in as arguments, so neither the process's locale nor a settings file has to be
 * changed for a case.
 */
#include "app/settings/Language.h"

#include <gtest/gtest.h>

using namespace kiv;
using Choice = Language::Choice;

namespace {

// Which language by the override, the setting and the locale's three
// variables (LC_ALL, LC_MESSAGES, LANG), the first that is set counting.
TEST(Language, TheOverrideThenTheSettingThenTheLocaleChoose) {
    // The sources differ in how they treat a language without texts of its own: "fr" as override
    // or "klingon" as setting is passed over and the next source asked, while the locale
    // de_DE.UTF-8 settles on English.
    const struct {
        const char* what;
        QByteArray override;
        // The setting is taken with blanks around it: " zh " counts as zh.
        std::optional<QString> setting;
        // The first variable that is set ends the search even if it names no language:
        // LC_ALL=C.UTF-8 gives Own although LANG is zh_CN.UTF-8.
        QByteArray lcAll, lcMessages, lang;
        Choice choice;
    } cases[] = {
        {"a Chinese locale", {}, {}, {}, {}, "zh_CN.UTF-8", Choice::Chinese},
        {"GB18030", {}, {}, {}, {}, "zh_CN.GB18030", Choice::Chinese},
        {"Taiwan's", {}, {}, {}, {}, "zh_TW.UTF-8", Choice::Chinese},
        {"an English locale", {}, {}, {}, {}, "en_US.UTF-8", Choice::English},
        {"any other language", {}, {}, {}, {}, "de_DE.UTF-8", Choice::English},
        {"C: today's texts", {}, {}, {}, {}, "C", Choice::Own},
        {"POSIX", {}, {}, {}, {}, "POSIX", Choice::Own},
        {"C.UTF-8", {}, {}, {}, {}, "C.UTF-8", Choice::Own},
        {"nothing set", {}, {}, {}, {}, {}, Choice::Own},
        {"LC_ALL over LANG", {}, {}, "C.UTF-8", {}, "zh_CN.UTF-8", Choice::Own},
        {"LC_MESSAGES over LANG", {}, {}, {}, "zh_CN.UTF-8", "en_US.UTF-8", Choice::Chinese},
        {"LC_ALL over LC_MESSAGES", {}, {}, "en_GB.UTF-8", "zh_CN.UTF-8", {}, Choice::English},
        {"the setting over the locale",
         {},
         QStringLiteral("en"),
         {},
         {},
         "zh_CN.UTF-8",
         Choice::English},
        {"the setting over C", {}, QStringLiteral(" zh "), {}, {}, "C", Choice::Chinese},
        {"the override over the setting", "zh", QStringLiteral("en"), {}, {}, "C", Choice::Chinese},
        {"an override of no language is passed over",
         "fr",
         QStringLiteral("en"),
         {},
         {},
         "C",
         Choice::English},
        {"a setting of no language is passed over",
         {},
         QStringLiteral("klingon"),
         {},
         {},
         "zh_CN.UTF-8",
         Choice::Chinese},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Language::choose(c.override, c.setting, c.lcAll, c.lcMessages, c.lang), c.choice)
            << c.what;
    }
}

} // namespace
