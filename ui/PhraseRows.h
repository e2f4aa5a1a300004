/*
 * Names each phrase-table row the window reads, as constexpr RowKey values built with RowA, RowB
 * and RowN and grouped by where the text appears. Code asks for a text with Phrase(table, row,
 * language) on these keys, as TFormPassword does. A key with a wrong number therefore shows
 * another phrase with no compile error. Texts stored in a run after one named row are reached with
 * Nth instead of having a constant each. The order in the file does not follow the numbers, and
 * numbers missing here are rows that no constant names.
 */
#pragma once
// The phrase rows the window uses, by what each text is. The number is the
// row of the phrase table; the texts themselves stay in the table.

#include "ui/Phrases.h"

namespace quor::Row {

// The row `index` places after `first`, for texts that stand in the table one after another.
constexpr RowKey Nth(RowKey first, int index) {
    // Keeps the part and adds index to the number, and nothing checks that the result is still a
    // row of the table. Example: Nth(FirstFontSize, 2) is the row two numbers after FirstFontSize,
    // in the same part.
    return {first.Part, first.Number + index};
}

// Menus, dialogs and messages.
inline constexpr RowKey NewPlayer = RowA(0);
// Before adding a constant, pick a number that no other constant of the same part uses. Here
// RowA(6) is left unnamed, between History and the roster headings.
inline constexpr RowKey Exit = RowA(1);
inline constexpr RowKey Options = RowA(2);
inline constexpr RowKey TopTen = RowA(3);
inline constexpr RowKey Mode = RowA(4);
inline constexpr RowKey History = RowA(5);
inline constexpr RowKey RosterHeadingScore = RowA(7);
inline constexpr RowKey RosterHeadingRating = RowA(8);
inline constexpr RowKey GeneralScoreEntry = RowA(9);
inline constexpr RowKey ChangeName = RowA(10);
inline constexpr RowKey Discard = RowA(11);
inline constexpr RowKey Speed = RowA(12);
inline constexpr RowKey Help = RowA(13);
inline constexpr RowKey About = RowA(14);
inline constexpr RowKey Statistics = RowA(15);
inline constexpr RowKey Radio = RowA(16);
inline constexpr RowKey Chat = RowA(17);
inline constexpr RowKey Attention = RowA(18);
inline constexpr RowKey Score = RowA(19);
inline constexpr RowKey AboutLine = RowA(20);
// The leave rows come in pairs, a question followed by a data-lost warning: first for returning to
// the menu, then for leaving the game.
inline constexpr RowKey ExitToMenu = RowA(21);
inline constexpr RowKey LeaveToMenuQuestion = RowA(22);
inline constexpr RowKey LeaveToMenuDataLost = RowA(23);
inline constexpr RowKey LeaveGameQuestion = RowA(24);
inline constexpr RowKey LeaveGameDataLost = RowA(25);
// Ok and Cancel label TFormPassword's two buttons.
inline constexpr RowKey Ok = RowA(26);
inline constexpr RowKey Cancel = RowA(27);
// RowA 28 and 29 are not named, and Close takes 30.
inline constexpr RowKey Close = RowA(30);
inline constexpr RowKey HelpNotTranslated = RowA(31);
inline constexpr RowKey Download = RowA(33);
inline constexpr RowKey AboutLineNet = RowA(34);
inline constexpr RowKey SpeedTitle = RowA(35);
inline constexpr RowKey SelectFlightSpeed = RowA(36);
inline constexpr RowKey HistoryFileLabel = RowA(37);
inline constexpr RowKey NoHistoryFiles = RowA(38);
inline constexpr RowKey Local = RowA(39);
inline constexpr RowKey Net = RowA(40);
inline constexpr RowKey Account = RowA(41);
inline constexpr RowKey Tourney = RowA(42);
inline constexpr RowKey CannotSaveHistory = RowA(43);
// Among the end-of-game rows, part A numbers 44 to 48 and 52 stay unnamed.
inline constexpr RowKey GameCompleted = RowA(49);
inline constexpr RowKey Congratulations = RowA(50);
inline constexpr RowKey BestResult = RowA(51);
inline constexpr RowKey GoodResult = RowA(53);
inline constexpr RowKey EnteredTopTen = RowA(54);
inline constexpr RowKey OurRegrets = RowA(55);
inline constexpr RowKey ResultCouldBeBetter = RowA(56);
inline constexpr RowKey NotInTopTen = RowA(57);
inline constexpr RowKey ResultLabel = RowA(58);
inline constexpr RowKey PlaceLabel = RowA(59);
// Of the promotion texts only 61, 65 and 66 are named. The rows between them need Nth or a new
// constant.
inline constexpr RowKey BecomeVicePresident = RowA(61);
inline constexpr RowKey BecomeMaster = RowA(65);
inline constexpr RowKey BecomeBachelor = RowA(66);
// TFormPassword's constructor offers this name to a new player whose remembered name is blank or
// over 20 characters.
inline constexpr RowKey MrX = RowA(74);
inline constexpr RowKey NamePasswordChanged = RowA(76);
inline constexpr RowKey FileQuoteOpen = RowA(90);
inline constexpr RowKey IncorrectAttributes = RowA(91);
inline constexpr RowKey IncorrectFile = RowA(92);
inline constexpr RowKey CannotFindFile = RowA(93);
inline constexpr RowKey CannotSaveOptions = RowA(96);
inline constexpr RowKey DiskWriteError = RowA(97);
inline constexpr RowKey CannotCreateMusicFile = RowA(98);
// The option pages take the consecutive numbers 100 to 108.
inline constexpr RowKey PageGeneral = RowA(100);
inline constexpr RowKey PageCards = RowA(101);
inline constexpr RowKey PageDecks = RowA(102);
inline constexpr RowKey PageGame = RowA(103);
inline constexpr RowKey PageFonts = RowA(104);
inline constexpr RowKey PageBackground = RowA(105);
inline constexpr RowKey PageSaveGames = RowA(106);
inline constexpr RowKey PageModules = RowA(107);
inline constexpr RowKey PageDesign = RowA(108);
inline constexpr RowKey Sound = RowA(109);
inline constexpr RowKey Music = RowA(110);
inline constexpr RowKey GifAnimation = RowA(111);
inline constexpr RowKey FlyCards = RowA(112);
inline constexpr RowKey OwnCursor = RowA(113);
inline constexpr RowKey NewButtons = RowA(114);
inline constexpr RowKey Multiplayer = RowA(115);
inline constexpr RowKey ShowCardsAtEnd = RowA(116);
inline constexpr RowKey Default = RowA(117);
// The window sizes run from SmallWindow to LargeWindow across 118 to 122, with FullScreen inside
// the run.
inline constexpr RowKey SmallWindow = RowA(118);
inline constexpr RowKey FullScreen = RowA(119);
inline constexpr RowKey MediumWindow1 = RowA(120);
inline constexpr RowKey MediumWindow2 = RowA(121);
inline constexpr RowKey LargeWindow = RowA(122);
// Numbers 124 to 126 stay unnamed, and Nth from this row reaches them.
inline constexpr RowKey FirstFontSize = RowA(123);
inline constexpr RowKey GifAreaWindow = RowA(127);
inline constexpr RowKey GifAreaScreen = RowA(128);
// These three rows are the results of CheckWelcome. Button1Click tells a name error apart by
// comparing texts, so IncorrectName's text must differ from the other two in every language for
// the name field to get the focus.
inline constexpr RowKey IncorrectName = RowA(130);
inline constexpr RowKey PasswordsDiffer = RowA(131);
inline constexpr RowKey IncorrectPassword = RowA(132);
// Name, Password and PasswordAgain label the three fields of TFormPassword's form.
inline constexpr RowKey Name = RowA(133);
inline constexpr RowKey Password = RowA(134);
inline constexpr RowKey PasswordAgain = RowA(135);
// Jexs and YouGet stand alone, at 230 and 245.
inline constexpr RowKey Jexs = RowA(230);
inline constexpr RowKey YouGet = RowA(245);
// From 300 the numbers run in order to 337, skipping 315 to 320 and 334 to 336.
inline constexpr RowKey Language = RowA(300);
inline constexpr RowKey WindowSize = RowA(301);
inline constexpr RowKey Deck = RowA(302);
inline constexpr RowKey ClassicDeck = RowA(303);
inline constexpr RowKey CardBacks = RowA(304);
inline constexpr RowKey OwnBacks = RowA(305);
inline constexpr RowKey BackSet = RowA(306);
inline constexpr RowKey ChangeBacks = RowA(307);
inline constexpr RowKey AlwaysOneBack = RowA(308);
inline constexpr RowKey RandomBack = RowA(309);
inline constexpr RowKey BackgroundPicture = RowA(310);
inline constexpr RowKey NoPicture = RowA(311);
inline constexpr RowKey Picture = RowA(312);
inline constexpr RowKey Colour = RowA(313);
// Nth from FirstColour reaches the unnamed numbers 315 to 320, which come before RecordGamesAsGif.
inline constexpr RowKey FirstColour = RowA(314);
inline constexpr RowKey RecordGamesAsGif = RowA(321);
inline constexpr RowKey GifArea = RowA(322);
inline constexpr RowKey GifDelay = RowA(323);
inline constexpr RowKey Font = RowA(324);
inline constexpr RowKey FontSize = RowA(325);
inline constexpr RowKey MenuDesign = RowA(326);
inline constexpr RowKey TableDesign = RowA(327);
inline constexpr RowKey DialogDesign = RowA(328);
inline constexpr RowKey RippleOverButtons = RowA(329);
inline constexpr RowKey RippleOverCards = RowA(330);
inline constexpr RowKey RadioListFromServiceFirst = RowA(331);
inline constexpr RowKey CompanionFiles = RowA(332);
inline constexpr RowKey Installed = RowA(333);
inline constexpr RowKey BackMode = RowA(337);
// Time, Date and Player take 402 to 404, apart from the option rows.
inline constexpr RowKey Time = RowA(402);
inline constexpr RowKey Date = RowA(403);
inline constexpr RowKey Player = RowA(404);

// The game, its dialogs and statistics.
inline constexpr RowKey Games = RowB(0);
// Part B numbers 0 to 26 are all taken here, with no gap.
inline constexpr RowKey Result = RowB(1);
inline constexpr RowKey Rating = RowB(2);
inline constexpr RowKey Type = RowB(3);
inline constexpr RowKey ToBegin = RowB(4);
inline constexpr RowKey NextGame = RowB(5);
inline constexpr RowKey DealPanelGame = RowB(6);
inline constexpr RowKey CurrentGame = RowB(7);
inline constexpr RowKey DealNumber = RowB(8);
inline constexpr RowKey DealInCycle = RowB(9);
inline constexpr RowKey DealInSession = RowB(10);
inline constexpr RowKey Trade = RowB(11);
inline constexpr RowKey Pass = RowB(12);
inline constexpr RowKey NoTrump = RowB(13);
inline constexpr RowKey Tricks = RowB(14);
inline constexpr RowKey Penalty = RowB(15);
inline constexpr RowKey Oners = RowB(16);
inline constexpr RowKey Koronki = RowB(17);
inline constexpr RowKey Slams = RowB(18);
inline constexpr RowKey All = RowB(19);
inline constexpr RowKey GameInformation = RowB(20);
inline constexpr RowKey InitialScore = RowB(21);
inline constexpr RowKey CurrentScore = RowB(22);
inline constexpr RowKey GeneralScoreLabel = RowB(23);
inline constexpr RowKey InitialRating = RowB(24);
inline constexpr RowKey CurrentRating = RowB(25);
inline constexpr RowKey WaitingForHost = RowB(26);
// The error rows 111, 154, 197 and 222 stand alone, and their neighbouring numbers are not named
// here.
inline constexpr RowKey CannotConnectToServer = RowB(111);
inline constexpr RowKey NoConnection = RowB(154);
inline constexpr RowKey Passport = RowB(197);
inline constexpr RowKey StatisticsFileInvalid = RowB(222);
// Numbers 415 to 427 after FirstStatisticsLine stay unnamed and can be reached with Nth from it.
// The titles resume at 428.
inline constexpr RowKey FirstStatisticsLine = RowB(414);
inline constexpr RowKey LocalStatisticsTitle = RowB(428);
inline constexpr RowKey GlobalStatisticsTitle = RowB(429);
inline constexpr RowKey ShowGlobalStatistics = RowB(430);
inline constexpr RowKey ShowLocalStatistics = RowB(431);
inline constexpr RowKey GlobalStatisticsSince = RowB(432);

// Setting up a network table.
inline constexpr RowKey ServerCreatesGame = RowB(40);
// This group's numbers, 40 to 52 and 64, lie below the statistics rows listed above it. Only the
// number decides which row a key reads.
inline constexpr RowKey ClientEntersGame = RowB(41);
inline constexpr RowKey ReceiveAddresses = RowB(42);
inline constexpr RowKey LoopAddress = RowB(43);
inline constexpr RowKey IncorrectAddress = RowB(44);
inline constexpr RowKey IncorrectPort = RowB(45);
inline constexpr RowKey PleaseWait = RowB(46);
inline constexpr RowKey SecondPlayerJoined = RowB(47);
inline constexpr RowKey ThirdPlayerJoined = RowB(48);
inline constexpr RowKey FourthPlayerJoined = RowB(49);
inline constexpr RowKey AwaitingPlayers = RowB(50);
inline constexpr RowKey AwaitingGame = RowB(51);
inline constexpr RowKey NoAccessibleGames = RowB(52);
// PortLabel jumps to 64, and 63 is not named anywhere in this header.
inline constexpr RowKey PortLabel = RowB(64);

// A network table ended because a copy left.
inline constexpr RowKey OnePlayer = RowB(53);
// 53 to 55 follow on from the setup group's last number, 52.
inline constexpr RowKey HasInterruptedGame = RowB(54);
inline constexpr RowKey PressOkForMenu = RowB(55);

// The game's name.
inline constexpr RowKey GameName = RowN(0);
// The game's name comes from RowN, not from parts A or B. GameName is TFormPassword's window
// title.
inline constexpr RowKey GameNameCapitals = RowN(1);

// The expert level, the hint and the replay.
inline constexpr RowKey ExpertLevel = RowB(434);
// The expert, hint and replay rows take 434 to 441, directly after LikeThisGame's 433.
inline constexpr RowKey HintEntry = RowB(435);
inline constexpr RowKey ReplayDeal = RowB(436);
inline constexpr RowKey HintRefused = RowB(437);
inline constexpr RowKey HintNothingDue = RowB(438);
inline constexpr RowKey HintCall = RowB(439);
inline constexpr RowKey HintCard = RowB(440);
inline constexpr RowKey ReplayRefused = RowB(441);

// The world statistics and the world window's own pages.
inline constexpr RowKey LikeThisGame = RowB(433);
// LikeThisGame is listed here, although its number sits between the statistics titles and the
// expert rows. WorldStatistics then jumps to 550.
inline constexpr RowKey WorldStatistics = RowB(550);
inline constexpr RowKey LastLikedBy = RowB(560);
inline constexpr RowKey LocalGamesWithPcHeading = RowB(561);
inline constexpr RowKey NetGamesHeading = RowB(562);
inline constexpr RowKey NickForLike = RowB(563);

// The online tournament: the lobby, the server table and the top ten.
inline constexpr RowKey PlayerWord = RowB(57);
// LostConnectionWithServer is 56 although it is listed after PlayerWord's 57. The order in the
// file carries no meaning.
inline constexpr RowKey LostConnectionWithServer = RowB(56);
inline constexpr RowKey InterruptedTheGame = RowB(58);
inline constexpr RowKey TimeIsUp = RowB(59);
inline constexpr RowKey YouWon = RowB(60);
inline constexpr RowKey YouLose = RowB(61);
inline constexpr RowKey YourTimeIsUp = RowB(62);
inline constexpr RowKey NickLabel = RowB(139);
inline constexpr RowKey CityLabel = RowB(141);
inline constexpr RowKey CountryLabel = RowB(142);
inline constexpr RowKey ServerOff = RowB(153);
// From 160 to 179 the tournament rows are consecutive, with no gap.
inline constexpr RowKey TableWord = RowB(160);
inline constexpr RowKey LogInToYourAccount = RowB(161);
inline constexpr RowKey TourneyCaption = RowB(162);
inline constexpr RowKey TourneyHeading = RowB(163);
inline constexpr RowKey Refresh = RowB(164);
inline constexpr RowKey MyResults = RowB(165);
inline constexpr RowKey ServerWord = RowB(166);
inline constexpr RowKey ServerOn = RowB(167);
inline constexpr RowKey ServerOffShort = RowB(168);
inline constexpr RowKey YourScore = RowB(169);
inline constexpr RowKey YourPlace = RowB(170);
inline constexpr RowKey GameCount = RowB(171);
inline constexpr RowKey LogOff = RowB(172);
inline constexpr RowKey TakeThePlace = RowB(173);
inline constexpr RowKey FreeSeat = RowB(174);
inline constexpr RowKey Rules = RowB(175);
inline constexpr RowKey NoOptions = RowB(176);
inline constexpr RowKey SameAddressAtTable = RowB(177);
inline constexpr RowKey ServerConnectionError = RowB(178);
inline constexpr RowKey OnlineTopTen = RowB(179);
// The robot rows form two runs: 500 to 503 for starting and 646 to 649 for the failures.
inline constexpr RowKey PlayWithRobots = RowB(500);
inline constexpr RowKey RobotsCannotStart = RowB(501);
inline constexpr RowKey RobotsTakeSeatFirst = RowB(502);
inline constexpr RowKey RobotsStarted = RowB(503);
inline constexpr RowKey RobotProgramMissing = RowB(646);
inline constexpr RowKey RobotsShareAddress = RowB(647);
inline constexpr RowKey RobotStoppedSilently = RowB(648);
inline constexpr RowKey RobotSeatTimedOut = RowB(649);

} // namespace quor::Row
