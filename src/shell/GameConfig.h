// The game's tunables: built-in constants and the getters of the remotely tuned values.
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/RemoteConfigParam.h"

/// A row of a difficulty grade table: a value v falls in it when lowerLimit <= v < upperLimit.
struct PCDGroup {
    // In the tables below the ids run from 1 in row order, and row 1 covers the highest values.
    int groupId;
    // Exclusive: with CompetingProductScheme a value of exactly 900 belongs to group 2 (900 to
    // 1200), not to group 3, whose upper limit is 900.
    int upperLimit;
    // Inclusive. In each table it equals the upper limit of the next row, so the ranges meet
    // without gap or overlap; change both numbers together. The last row ends at 0, so a negative
    // value matches no row.
    int lowerLimit;
    float multiplier;
};

/// A reward given by kind name and count; the reward model turns it into its own record.
struct RewardEntry {
    // A view that owns no text: whatever it points to must outlive the entry. The table below uses
    // string literals, which last for the whole run.
    std::string_view kind;
    int count;
};

// Remote getters read the remote configuration at every call (a later fetch takes effect at the next
// read); constants are fixed. A few values are copied on first use and stay for the process.
class GameConfig {
public:
    // ---- ranges of the remote numbers (wide enough for every value of the tables) ----
    static constexpr int MaxPrice = 100000;
    static constexpr int MaxGroup = 1000;
    static constexpr int MaxLevelSetting = 100000;
    // One day: 24 × 3600 × 1000. It bounds the millisecond getters, InterstitialInterval and
    // LevelAddTimeFixedTime.
    static constexpr int MaxMilliseconds = 86400000;
    // 366 days, 31,622,400 seconds, which still fits a 32-bit int. The same span in milliseconds
    // would not.
    static constexpr int MaxSeconds = 366 * 86400;

    // ---- remote: each number with the range it is read in ----
    static int TableGroup() { return RemoteConfigParam::GetInt("TableGroup", 0, 0, MaxGroup); }
    // The default 1.0 is neutral for a factor. The range admits 0, so a reader must not divide by
    // the result.
    static float CoinGetMultiplier() { return RemoteConfigParam::GetFloat("CoinGetMultiplier", 1.0f, 0.0f, 100.0f); }
    static bool IsPaidUserCoinMultiplierOpen() { return RemoteConfigParam::GetBool("IsPaidUserCoinMultiplierOpen", true); }
    static bool IsNextLevelAfterClear() { return RemoteConfigParam::GetBool("IsNextLevelAfterClear", true); }
    static int ShuffleCash() { return RemoteConfigParam::GetInt("ShuffleCash", 70, 0, MaxPrice); }
    // The default is 20 below three times ShuffleCash (3 × 70 = 210). The two prices have separate
    // keys, so nothing here keeps that discount once either is tuned remotely.
    static int TripleShuffleCash() { return RemoteConfigParam::GetInt("TripleShuffleCash", 190, 0, MaxPrice); }
    static int HintCash() { return RemoteConfigParam::GetInt("HintCash", 100, 0, MaxPrice); }
    // By default 10 below three times HintCash (3 × 100 = 300).
    static int TripleHintCash() { return RemoteConfigParam::GetInt("TripleHintCash", 290, 0, MaxPrice); }
    static int UndoCash() { return RemoteConfigParam::GetInt("UndoCash", 40, 0, MaxPrice); }
    // By default exactly three times UndoCash (3 × 40), so there is no discount; FreezeCash and
    // TripleFreezeCash relate the same way (3 × 80 = 240).
    static int TripleUndoCash() { return RemoteConfigParam::GetInt("TripleUndoCash", 120, 0, MaxPrice); }
    static int FreezeCash() { return RemoteConfigParam::GetInt("FreezeCash", 80, 0, MaxPrice); }
    static int TripleFreezeCash() { return RemoteConfigParam::GetInt("TripleFreezeCash", 240, 0, MaxPrice); }
    static int AddTimeCash() { return RemoteConfigParam::GetInt("AddTimeCash", 290, 0, MaxPrice); }
    static int StormCash() { return RemoteConfigParam::GetInt("StormCash", 190, 0, MaxPrice); }
    // A separate key from AddTimeCash. Their defaults, 100 and 290, are the same pair as HintCash
    // and TripleHintCash, so take care which of the two a caller needs.
    static int AddTimeSingleCash() { return RemoteConfigParam::GetInt("AddTimeSingleCash", 100, 0, MaxPrice); }
    static int StormSingleCash() { return RemoteConfigParam::GetInt("StormSingleCash", 70, 0, MaxPrice); }
    // The three timeout prices rise by 50 per step by default (100, 150, 200). Each is read on its
    // own, so remote values can break the rising order.
    static int TimeoutFirstCash() { return RemoteConfigParam::GetInt("TimeoutFirstCash", 100, 0, MaxPrice); }
    static int TimeoutSecondCash() { return RemoteConfigParam::GetInt("TimeoutSecondCash", 150, 0, MaxPrice); }
    static int TimeoutThirdCash() { return RemoteConfigParam::GetInt("TimeoutThirdCash", 200, 0, MaxPrice); }
    // Same default steps as the timeout prices but under separate keys; tuning one series leaves
    // the other as it was.
    static int SpaceOutFirstCash() { return RemoteConfigParam::GetInt("SpaceOutFirstCash", 100, 0, MaxPrice); }
    static int SpaceOutSecondCash() { return RemoteConfigParam::GetInt("SpaceOutSecondCash", 150, 0, MaxPrice); }
    static int SpaceOutThirdCash() { return RemoteConfigParam::GetInt("SpaceOutThirdCash", 200, 0, MaxPrice); }
    static bool IsPopWhenBuyHintBeforeGame() { return RemoteConfigParam::GetBool("IsPopWhenBuyHintBeforeGame", true); }
    static bool IsPopWhenBuyHintInGame() { return RemoteConfigParam::GetBool("IsPopWhenBuyHintInGame", false); }
    static bool IsHintMatchPriorityGoalOrNumber() {
        return RemoteConfigParam::GetBool("IsHintMatchPriorityGoalOrNumber", true);
    }
    static bool IsHintStoppable() { return RemoteConfigParam::GetBool("IsHintStoppable", false); }
    // The lower bound 1 rules out a maximum of zero. GoldenPass::LifeMax is derived from this
    // value but copied at its first read, so after a later fetch the two can come from different
    // settings.
    static int EnergyMax() { return RemoteConfigParam::GetInt("EnergyMax", 8, 1, 100); }
    static bool HasPiggyBank() { return RemoteConfigParam::GetBool("HasPiggyBank", true); }
    // The range leaves out 0 and negative factors, which would collapse or mirror whatever is
    // scaled by it.
    static float ItemScaleMultiplier() { return RemoteConfigParam::GetFloat("ItemScaleMultiplier", 1.05f, 0.5f, 2.0f); }
    static bool IsBarItemStable() { return RemoteConfigParam::GetBool("IsBarItemStable", true); }
    static int IapShopTableItemPriceGroup() { return RemoteConfigParam::GetInt("IapShopTableItemPriceGroup", 3, 0, MaxGroup); }
    static bool IsTagInShop() { return RemoteConfigParam::GetBool("IsTagInShop", true); }
    static int TimeItemPlan() { return RemoteConfigParam::GetInt("TimeItemPlan", 1, 0, MaxGroup); }
    static bool IsPriceCheap() { return RemoteConfigParam::GetBool("IsPriceCheap", false); }
    static bool IsBackgroundDark() { return RemoteConfigParam::GetBool("IsBackgroundDark", true); }

    // ---- built-in ----
    static constexpr int LevelToMainUI = 10;
    // A float, like the other built-in cash amounts below (trackingRewardListCash,
    // UpdateVersionRewardCash, Rate::Cash), while the remote prices above are whole numbers. Do
    // not mix the two without checking how the reader converts them.
    static constexpr float InitCash = 1.25f;
    static constexpr int InitShuffleNum = 3;
    static constexpr int InitHintNum = 3;
    static constexpr int InitFreezeNum = 3;
    static constexpr int InitAddTimeNum = 3;
    static constexpr int InitStormNum = 3;
    static constexpr int InitUndoNum = 3;
    static constexpr int TimeoutGiveTime = 60;
    static constexpr int TimeoutRVGiveTime = 15;
    // Indexed from 0, and the first entry is 0. std::array does not check the index in operator[],
    // so a reader must stay within 0 to 2.
    static constexpr std::array<int, 3> TimeOutReviveLightnings{0, 3, 6};
    static constexpr std::array<int, 3> SpaceOutReviveLightnings{0, 3, 6};
    /// Unlock level per booster in ItemType order: Shuffle, Hint, Freeze, AddTime, Storm, Undo.
    static constexpr std::array<int, 6> HintUnlockLevelList{7, 3, 9, 14, 10, 5};
    static constexpr int ExchangePerLifeCash = 20;
    static constexpr int LifeRecoverTime = 1800;
    static constexpr int InitUnlimitedLifeTime = 60;
    static constexpr int ItemAddTime = 30;
    static constexpr int ClockAddTime = 10;
    static constexpr int rewardForEveryLevels = 10;
    static constexpr int piggyBankLevelLimit = 11;
    static constexpr int bankCashOnce = 40;
    // Ten times bankCashOnce (10 × 40), while piggyBankBuyLimit is five times it (5 × 40). Keep
    // the three numbers in step so that both limits are still met exactly by whole additions.
    static constexpr int piggyBankMax = 400;
    static constexpr int piggyBankBuyLimit = 200;
    static constexpr int ClearSlotTime = 5;
    // Sixteen entries that fall or stay level from 10000 to 1500; 3000 and 2000 each occur twice
    // in a row. A reader with a longer count must cap its index at 15, since operator[] does not
    // check it.
    static constexpr std::array<int, 16> ComboTimeList{10000, 9000, 8000, 7000, 6000, 5500, 5000, 4500,
                                                       4000,  3500, 3000, 3000, 2500, 2000, 2000, 1500};
    static constexpr int GameTimeWarning = 30;
    static constexpr int recordCount = 10;
    static constexpr int matchShowInterstitialIntervalTime = 120;
    static constexpr int toysMinCount = 20;
    static constexpr int itemHintAnimInterval = 15;
    static constexpr float itemShuffleCooldown = 1.5f;
    static constexpr int toysOutlineMinLevel = 2;
    static constexpr int toysOutlineMaxLevel = 5;
    static constexpr int guideStartItemPerFailCount = 3;
    static constexpr int itemFreezeCountDown = 10;
    static constexpr int stormDestroyCount = 9;
    static constexpr int MaxFiniteLevel = 2000;
    // The position carries the number: index 0 is base_group and index n is group_n, up to 10.
    // Inserting or reordering names would shift that relation.
    static constexpr std::array<std::string_view, 11> RandomGroups{
        "base_group", "group_1", "group_2", "group_3", "group_4", "group_5",
        "group_6",    "group_7", "group_8", "group_9", "group_10"};
    static constexpr int OfferBeginnerLevel = 20;
    static constexpr int OfferDuration = 86400000;
    // Twice OfferDuration, and OfferCdTimeMax is three times it, so the minimum stays below the
    // maximum. An int ends at 2147483647, less than 25 times OfferDuration; a longer span needs a
    // wider type.
    static constexpr int OfferCdTimeMin = 172800000;
    static constexpr int OfferCdTimeMax = 259200000;
    static constexpr int RemoveAdTipInterval = 259200000;
    static constexpr int TurnOnNotificationInterval = 259200000;
    static constexpr std::string_view NoAdName = "noAd";
    static constexpr std::string_view IAPPiggyBankName = "piggyBank";
    static constexpr int UnitCashNum = 100;
    static constexpr int TrackingPopLevel = 17;
    static constexpr int TrackingPopIntervalDay = 3;
    static constexpr float trackingRewardListCash = 0.5f;
    // The kinds are plain text that is resolved when the reward is built, so a misspelt name still
    // compiles. The extra pair of braces belongs to the array inside std::array.
    static constexpr std::array<RewardEntry, 2> trackingRewardList{{{"UnlimitedLife", 30}, {"Freeze", 1}}};
    static constexpr float UpdateVersionRewardCash = 1.25f;

    // Advertising settings. The nested getters read the remote configuration at each call, while
    // the constants are fixed at build time.
    struct Ad {
        static constexpr int RemoveAdLevel = 6;

        struct Banner {
            // Read afresh at each call. CrossPromotion::MainBlockStartLevel copies it once, so a
            // fetch after that copy moves this level but not the other.
            static int Level() { return RemoteConfigParam::GetInt("AdBannerLevel", 12, 0, MaxLevelSetting); }
        };
        struct Interstitial {
            // Has its own key although its default equals that of the banner level; moving one
            // remotely does not move the other.
            static int Level() { return RemoteConfigParam::GetInt("InterstitialLevel", 12, 0, MaxLevelSetting); }
            /// Milliseconds.
            static int Interval() { return RemoteConfigParam::GetInt("InterstitialInterval", 90000, 0, MaxMilliseconds); }
        };
        // One independent switch per placement. The key is "IsRVOpen_" plus the method's name, so
        // renaming a method and its key together would lose the value already set remotely.
        struct IsRVOpen {
            static bool DailyBonus() { return RemoteConfigParam::GetBool("IsRVOpen_DailyBonus", true); }
            static bool GetMoreLives() { return RemoteConfigParam::GetBool("IsRVOpen_GetMoreLives", true); }
            static bool NoMoreLives() { return RemoteConfigParam::GetBool("IsRVOpen_NoMoreLives", true); }
            static bool LevelClear() { return RemoteConfigParam::GetBool("IsRVOpen_LevelClear", true); }
            static bool LevelChest() { return RemoteConfigParam::GetBool("IsRVOpen_LevelChest", true); }
            static bool StarChest() { return RemoteConfigParam::GetBool("IsRVOpen_StarChest", true); }
            // This switch and the next two, OutOfTime and FreeCoins, are off by default; the other
            // placements are on until the remote configuration says otherwise.
            static bool OutOfSpace() { return RemoteConfigParam::GetBool("IsRVOpen_OutOfSpace", false); }
            static bool OutOfTime() { return RemoteConfigParam::GetBool("IsRVOpen_OutOfTime", false); }
            static bool FreeCoins() { return RemoteConfigParam::GetBool("IsRVOpen_FreeCoins", false); }
            static bool PKKeepStreakLevel() { return RemoteConfigParam::GetBool("IsRVOpen_PKKeepStreakLevel", true); }
        };
        // Example for LevelCountMap: levels 6 to 99 get 20, level 100 gets 30 and level 5000 gets
        // 50. The entries must stay in ascending level order, because the last match wins. Below
        // level 6 no entry matches, so the reader needs its own answer there.
        struct RewardedVideo {
            /// Daily allowance by level, in this order: the value of the last entry whose level is not above the player's.
            static constexpr std::array<std::pair<int, int>, 3> LevelCountMap{{{6, 20}, {100, 30}, {5000, 50}}};
            static constexpr int PaidUserCount = 3;
            static constexpr float GameCash = 0.1f;
            static constexpr bool IsDailyRewardDouble = true;
            static constexpr int GameAppearCashLimit = 300;
        };
    };

    // Mixes two kinds of value: ClearIsOpen follows each fetch, while MainBlockStartLevel keeps
    // its first answer until the singletons are dropped.
    struct CrossPromotion {
        static bool ClearIsOpen() { return RemoteConfigParam::GetBool("CrossPromotionClearIsOpen", true); }
        /// Ad.Banner.Level as it was at the first read.
        static int MainBlockStartLevel();
    };

    struct DailyBonus {
        static constexpr int StartLevel = 9;
        static constexpr int FirstDayLevel = 14;
    };

    // LifeMax works in whole numbers, and the + 2 makes the division by 3 round up. With the
    // default EnergyMax of 8 it gives (16 + 2) / 3 + 4 = 10; with 7 it gives 16 / 3 = 5, plus 4 =
    // 9. EnergyMax's range of 1 to 100 keeps the result between 5 and 71.
    struct GoldenPass {
        static bool IsOpen() { return RemoteConfigParam::GetBool("GoldenPassIsOpen", true); }
        // Handed on as text without any check of its form, and it carries no time zone. Whoever
        // parses it has to deal with a malformed remote value and decide which zone it is in.
        static std::string FirstActivityStartTime() {
            return RemoteConfigParam::GetString("GoldenPassFirstActivityStartTime", "2023-05-12 00:00:00");
        }
        // The default is seven days (7 × 86400). The range starts at 1, which excludes an activity
        // of zero length.
        static int ActivityKeepSeconds() { return RemoteConfigParam::GetInt("GoldenPassKeepTime", 604800, 1, MaxSeconds); }
        static int PassGroup() { return RemoteConfigParam::GetInt("GoldenPassPassGroup", 1, 0, MaxGroup); }

        static constexpr int UnlockLevel = 11;
        static constexpr std::string_view IAPName = "goldenPass1";
        static constexpr std::string_view IAPName2 = "goldenPass2";
        /// (2 × EnergyMax + 2) / 3 + 4 with EnergyMax as it was at the first read.
        static int LifeMax();
        static constexpr int BonusExchangeScore = 10;
        static constexpr int goldenFrameRate = 10;
    };

    struct LevelAddTime {
        static bool IsFixed() { return RemoteConfigParam::GetBool("LevelAddTimeIsFixed", true); }
        /// Milliseconds.
        static int FixedTime() { return RemoteConfigParam::GetInt("LevelAddTimeFixedTime", 60000, 0, MaxMilliseconds); }
        static float Multiply() { return RemoteConfigParam::GetFloat("LevelAddTimeMultiply", 3.0f, 0.0f, 100.0f); }

        static constexpr int TopPercent = 80;
        static constexpr int MinTime = 10000;
        static constexpr int StepTime = 5000;
    };

    // Holds three kinds of data: remote getters, fixed tables and a few mutable values filled by
    // the level reader. Code that uses the mutable ones must run after the levels have been read,
    // or it sees the initial values.
    struct LevelAdjustment {
        static bool IsPlanChangeTime() { return RemoteConfigParam::GetBool("IsPlanChangeTime", true); }
        static bool IsEaseRateFast() { return RemoteConfigParam::GetBool("IsEaseRateFast", true); }
        static float PaidUserEaseRateMultiplier() {
            return RemoteConfigParam::GetFloat("PaidUserEaseRateMultiplier", 0.9f, 0.0f, 10.0f);
        }
        static bool IsEaseForEveryFailure() { return RemoteConfigParam::GetBool("IsEaseForEveryFailure", true); }
        // The key begins with a lower-case letter, unlike the getter; it is the name on the remote
        // side, so do not align the two. The minimum of 1 excludes an empty sample.
        static int CostTimeSampleMax() { return RemoteConfigParam::GetInt("costTimeSampleMax", 15, 1, 1000); }
        static bool IsExpStarMinus1() { return RemoteConfigParam::GetBool("IsExpStarMinus1", true); }
        static bool IsTestGamePlaySpeed() { return RemoteConfigParam::GetBool("IsTestGamePlaySpeed", true); }
        // The lower bound 0.01 keeps the factor above zero, so a level's time cannot be multiplied
        // away and dividing by the factor stays defined. The next three multipliers have the same
        // lower bound.
        static float LevelTimeMultiplier() { return RemoteConfigParam::GetFloat("LevelTimeMultiplier", 0.75f, 0.01f, 100.0f); }
        static float TimeModeLevelTimeMultiplier() {
            return RemoteConfigParam::GetFloat("TimeModeLevelTimeMultiplier", 1.25f, 0.01f, 100.0f);
        }
        static float GoalItemsMultiplier() { return RemoteConfigParam::GetFloat("GoalItemsMultiplier", 0.8f, 0.01f, 10.0f); }
        static float BoardItemsMultiplier() { return RemoteConfigParam::GetFloat("BoardItemsMultiplier", 0.8f, 0.01f, 10.0f); }
        static float SelfCompetitionIgnoreLowerLimit() {
            return RemoteConfigParam::GetFloat("SelfCompetitionIgnoreLowerLimit", 0.8f, 0.0f, 100.0f);
        }
        // Forms a band with the lower limit, 0.8 to 1.2 by default. Both are read separately over
        // the same range, so nothing here ensures that the lower one stays below the upper one.
        static float SelfCompetitionIgnoreUpperLimit() {
            return RemoteConfigParam::GetFloat("SelfCompetitionIgnoreUpperLimit", 1.2f, 0.0f, 100.0f);
        }

        // Written by the level reader only.
        static inline bool IsLevelNew = true;
        // Being inline, it is one object shared by every source file that includes this header. It
        // is a plain bool without a lock, so it gives no protection between threads.
        static inline bool IsFirst30levelsMine = false;
        /// The number of designed levels; 0 until the level list is read.
        static inline int MaxLevel = 0;

        static constexpr int PlayerCapabilityDeterminationLevel = 13;
        static constexpr int PCDStartLevel = 21;
        static constexpr int PCDLoopLevel = 20;
        static constexpr float UsedHintItemRate = 0.1f;
        // Five entries, as many as CompetingProductScheme has rows;
        // SelfProductInfinityTimeMultipliers likewise matches the nine rows of SelfProductScheme.
        // Keep the lengths equal when a row is added or removed.
        static constexpr std::array<float, 5> CompetingProductInfinityTimeMultipliers{1.3f, 1.0f, 0.85f, 0.7f, 0.55f};
        static constexpr std::array<float, 9> SelfProductInfinityTimeMultipliers{1.6f, 1.4f, 1.2f, 1.0f, 0.85f,
                                                                                 0.75f, 0.65f, 0.55f, 0.5f};
        // The largest 32-bit int. As the exclusive upper limit of a first row it covers every int
        // above that row's lower limit except this number itself.
        static constexpr int NoLimit = 2147483647;
        // Multipliers rise as the value falls: 1300 gives 0.82, 1000 gives 0.91, 650 gives the
        // neutral 1.0 and 649 already gives 1.15.
        static constexpr std::array<PCDGroup, 5> CompetingProductScheme{{
            {1, NoLimit, 1200, 0.82f},
            {2, 1200, 900, 0.91f},
            {3, 900, 650, 1.0f},
            {4, 650, 450, 1.15f},
            {5, 450, 0, 1.33f},
        }};
        // Same direction as the table above but with finer steps and other limits: 700 falls in
        // group 5 with 1.0, 675 is still in it, and 674 falls in group 6 with 1.11.
        static constexpr std::array<PCDGroup, 9> SelfProductScheme{{
            {1, NoLimit, 1800, 0.66f},
            {2, 1800, 1500, 0.73f},
            {3, 1500, 1200, 0.81f},
            {4, 1200, 900, 0.9f},
            {5, 900, 675, 1.0f},
            {6, 675, 575, 1.11f},
            {7, 575, 475, 1.23f},
            {8, 475, 400, 1.36f},
            {9, 400, 0, 1.5f},
        }};
        // Runs the other way from the two product tables: here the multiplier falls with the
        // value. For example 1000 gives 1.1, 865 gives 1.03 and 864 gives 0.97. No row is neutral,
        // so any match changes the result.
        static constexpr std::array<PCDGroup, 10> SelfTimeScheme{{
            {1, NoLimit, 1300, 1.51f},
            {2, 1300, 1130, 1.29f},
            {3, 1130, 1020, 1.18f},
            {4, 1020, 935, 1.1f},
            {5, 935, 865, 1.03f},
            {6, 865, 800, 0.97f},
            {7, 800, 730, 0.91f},
            {8, 730, 660, 0.85f},
            {9, 660, 575, 0.79f},
            {10, 575, 0, 0.7f},
        }};
    };

    // Look pools up with find or at: operator[] on a missing key would insert an empty pool and so
    // write to the map from outside the level reader.
    struct LoopLevel {
        /// The loop pools; written by the level reader only.
        static inline std::map<int, std::vector<int>> levelsPool;
    };

    struct PK {
        static bool IsOpen() { return RemoteConfigParam::GetBool("PKIsOpen", true); }
        // The range includes 0, so a free entry is a valid setting and a reader must not take 0
        // for a missing value.
        static int EntryFee() { return RemoteConfigParam::GetInt("PKEntryFee", 60, 0, MaxPrice); }
        static bool HasOneFreeChance() { return RemoteConfigParam::GetBool("PKHasOneFreeChance", true); }

        static constexpr int MaxGameLevels = 154;
        static constexpr int UnlockLevel = 10;
        static constexpr int EntryLevel = 21;
        static constexpr int FreeChanceCoolDown = 86400;
        // Index 0 scores 0 and index 5 scores 20. A count above 5 has no entry, so the reader must
        // cap it first.
        static constexpr std::array<int, 6> VictoryScore{0, 2, 5, 10, 15, 20};
        static constexpr int ChasingSpeed = 3;
        static constexpr int GameLength = 120;
        static constexpr int ReviveCost = 100;
        static constexpr int ReviveHintCount = 3;

        struct OfflineRecord {
            // The one remote value in this group; the constants below change only with a new
            // build.
            static float WinMultiplier() { return RemoteConfigParam::GetFloat("PKWinMultiplier", 0.9f, 0.0f, 100.0f); }

            static constexpr int RecordMaxCount = 10;
            static constexpr float RecordRate = 0.8f;
            static constexpr int RecordMinLimit = 3;
            static constexpr float DefaultRatio = 0.8f;
            static constexpr float FailCountAdjustRatio = 0.05f;
            static constexpr int RequestWeakRate = 50;
            static constexpr int RequestWinStreakRatio = 15;
            static constexpr int RequestWinStreakConst = 3;
            static constexpr int RequestFailRatio = 5;
            static constexpr int RequestTimeOutRate = 0;
            static constexpr int RequestSpaceOutRate = 30;
            static constexpr float RequestStrongPassTimeMin = 0.8f;
            static constexpr float RequestWeakPassTimeMax = 1.2f;
            static constexpr int RequestNoPaidUseCashRate = 20;
            static constexpr int RequestPaidUseCashRate = 50;
        };
    };

    struct RankActivity {
        // Has the form of the remote getters but returns a fixed 3 without reading the
        // configuration, so a fetch cannot change it.
        static int Strategy() { return 3; }
        static constexpr int OpenLevel = 15;
    };

    struct Rate {
        static constexpr std::array<int, 3> PopLevels{6, 51, 101};
        static constexpr float Cash = 1.25f;
    };

    // Both reward arrays have MaxWinLevel entries. Raise the constant and extend the arrays
    // together, or an index derived from it runs past their end.
    struct WinContinuity {
        static constexpr int UnlockLevel = 25;
        static constexpr int MaxWinLevel = 3;
        static constexpr std::array<int, 3> LightningRewards{1, 2, 3};
        static constexpr std::array<int, 3> ClockRewards{1, 2, 3};
    };
};
