// The English help page.

namespace quor {

// Without extern, a const object at namespace scope has internal linkage. The extern declaration
// in Help.cpp could then not link to this definition.
extern const char* const kHelpEnglish;
// A raw string closed by the )html" delimiter, so the quotes and parentheses in the HTML need no
// escaping. Symbols such as × use HTML entities, and the style sheet is inline, so the written
// file stands alone. The list links jump to the id attributes of the h2 headings. WriteHelpFile
// compares this exact text with the file on disk, so any edit here makes the next call rewrite the
// help file.
const char* const kHelpEnglish = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quor - Help</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 1em auto; padding: 0 1em; line-height: 1.45; color: #202020; }
h1 { color: #006400; } h2 { color: #004080; border-bottom: 1px solid #C0C0C0; }
table { border-collapse: collapse; margin: 0.5em 0; } td, th { border: 1px solid #A0A0A0; padding: 0.2em 0.6em; }
th { background: #E8F0E8; } .example { background: #F4F4E8; padding: 0.4em 0.8em; border-left: 4px solid #C8AF32; }
</style>
</head>
<body>
<h1>Quor</h1>
<p>Quor is a card game for four players in two fixed partnerships: West and East play against North
and South. You always sit at the bottom of the screen (South); the computer plays the other three seats,
or other people do at a network table.</p>
<ul>
<li><a href="#deal">The deal</a></li>
<li><a href="#auction">The auction</a></li>
<li><a href="#play">The play</a></li>
<li><a href="#scoring">The scoring, with examples</a></li>
<li><a href="#series">Series, score and rating</a></li>
<li><a href="#windows">The windows</a></li>
<li><a href="#keys">Playing with the keyboard</a></li>
<li><a href="#options">The options</a></li>
</ul>

<h2 id="deal">The deal</h2>
<p>A deal uses a deck of 52 cards. The deck is shuffled and every player receives thirteen cards. The cards
rank from the two (lowest) to the ace (highest).</p>

<h2 id="auction">The auction</h2>
<p>The players call in turn. A call is either a bid or a pass. A bid names a level from 1 to 7 and a strain:
spades, clubs, diamonds, hearts or no trump, ranked in that order from lowest to highest. Every bid must be
higher than the bid before it: a higher level, or the same level in a higher strain. There is no double.</p>
<p>The auction ends after three passes in a row following a bid. The highest bid becomes the contract. The
player of the winning side who first named the strain of the contract is the declarer; the partner is the
dummy. If all four players pass, the deal is thrown in and a new one is dealt.</p>
<p>A contract of level L promises 6 + L tricks: one spade needs 7 tricks, four hearts 10, seven no trump all 13.</p>

<h2 id="play">The play</h2>
<p>The player after the declarer leads the first trick. Each player in turn adds one card. You must follow the
suit that was led if you can; if you cannot, you may play any card. You need not trump and need not beat the
cards already played.</p>
<p>A trick is won by the highest trump in it or, without a trump, by the highest card of the suit led. At no trump
only the suit led counts. The winner of a trick leads the next one. The dummy's cards are laid open on the
table after the opening lead.</p>
<p>Click a card of your hand to play it. A card that breaks the rule of following suit is refused. A complete trick
stays on the table until you press "Ok".</p>

<h2 id="scoring">The scoring, with examples</h2>
<p>After the thirteenth trick both sides score for what their tricks hold. Honours, crowns and aces are counted
in the cards each side took, not in the hands as dealt. With L the level of the contract:</p>
<table>
<tr><th>Item</th><th>Who scores</th><th>Points</th></tr>
<tr><td>Tricks</td><td>each side</td><td>its tricks &times; 10 &times; L</td></tr>
<tr><td>Penalty</td><td>the defenders, when the contract fails</td><td>missing tricks &times; 10 &times; L &times; 100</td></tr>
<tr><td>Oners</td><td>the side with more trump honours (ace, king, queen, jack, ten of trumps)</td>
<td>its honours &times; 10 &times; L &times; 10</td></tr>
<tr><td>Oners at no trump</td><td>the side with more aces (on equal counts a side with 7 or more tricks)</td>
<td>its aces &times; 250 &times; L</td></tr>
<tr><td>Koronki (crowns)</td><td>a side holding a run from the ace downwards of n &ge; 3 cards in one suit</td>
<td>500 &times; (n &minus; 2), doubled in trumps and at no trump</td></tr>
<tr><td>Aces bonus</td><td>a side that took exactly 3 or 4 aces</td><td>500 or 1000; at no trump 1000 or 2000</td></tr>
<tr><td>Slams</td><td>the declarer's side</td><td>12 tricks: 1000; 13 tricks: 2000; a small slam (level 6) made: 5000 more;
a grand slam (level 7) made: 10000 more</td></tr>
<tr><td>Failed slam</td><td>the defenders</td><td>5000 for a failed level 6, 10000 for a failed level 7</td></tr>
</table>
<div class="example">
<p><b>Example 1.</b> The contract is four hearts. The declarer's side takes 10 tricks and holds the ace, king and
queen of hearts; the defenders took the jack and ten of hearts. Declarer's side: Tricks 10 &times; 40 = 400, Oners
3 &times; 40 &times; 10 = 1200. Defenders: Tricks 3 &times; 40 = 120.</p>
<p><b>Example 2.</b> The same contract with only 8 tricks: the defenders score a penalty of
(10 &minus; 8) &times; 40 &times; 100 = 8000.</p>
<p><b>Example 3.</b> A six-level contract made with exactly 12 tricks: the declarer's side gets Slams 5000 + 1000 = 6000;
with 13 tricks 5000 + 2000 = 7000.</p>
<p><b>Example 4.</b> In a heart contract a side took the ace, king, queen and jack of spades: a crown of four cards,
500 &times; 2 = 1000. The same cards in hearts, the trump suit, give 2000.</p>
</div>

<h2 id="series">Series, score and rating</h2>
<p>The points of each deal are added to the running totals of both sides; your result is the difference between
your side's total and the opponents' total. A cycle lasts 40 deals. Your score and your rating are kept in the
club list of the main menu and in the local top ten. "Exit to menu" in the middle of a series ends it, and the
unfinished series is lost.</p>

<h2 id="windows">The windows</h2>
<p><b>Title.</b> Press any key or click to go to the main menu.</p>
<p><b>Main menu.</b> The list in the middle shows the members of the club; click your name to play, or "New Player"
to join. "Top Ten" shows the best results, "Options" opens the options, "History" the records of your games,
"Mode" switches the list between score and rating, and "Exit" closes the program.</p>
<p><b>Table.</b> "To Begin" starts the auction. The right mouse button on a free part of the table opens the menu
with "General score", "Exit to menu", "To change a name", "Discard (F2)", "Speed", "Options" and "Help".
F2 shows the tricks already played.</p>

<h2 id="keys">Playing with the keyboard</h2>
<p>A whole deal can be played without the mouse.</p>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td>Left, Right (or Up, Down)</td><td>At your turn, choose among the cards you may play: your own hand, or the
dummy's when you play it. The chosen card is lifted and framed in gold; with the sound on, its name is spoken.</td></tr>
<tr><td>Home, End</td><td>Choose the first or the last card you may play.</td></tr>
<tr><td>Enter, Space</td><td>Play the chosen card. With no card chosen: the table's button ("To Begin", "Ok",
"Next game").</td></tr>
<tr><td>Ctrl+Enter</td><td>The table's button ("To Begin", "Ok", "Next game") at any time.</td></tr>
<tr><td>F2</td><td>The tricks already played.</td></tr>
<tr><td>Tab, Shift+Tab</td><td>In a dialog, move from button to button; the focused button is marked.</td></tr>
<tr><td>Arrows (auction)</td><td>Move over the bid buttons as they lie, down to "Pass" and across to "Ok".</td></tr>
<tr><td>Enter, Space (dialogs)</td><td>Press the focused button: a bid, "Pass", "Ok".</td></tr>
<tr><td>Escape</td><td>Close a dialog where it may be closed; the auction stays open until it is over.</td></tr>
</table>

<h2 id="options">The options</h2>
<ul>
<li><b>General:</b> sound, music, menu animation ("Gif-Animation"), flying cards ("Fly-Cards"), the program's own
cursor, the new button face, the speed of the cards, the multiplayer mode, the window size and the language.
Every change takes effect at once.</li>
<li><b>Cards:</b> the deck, with a preview of four of its cards. Decks 1 to 47 need their companion files.</li>
<li><b>Decks:</b> the set of card backs and whether the back changes every day or stays the same.</li>
<li><b>Game:</b> "Show cards at end of game".</li>
<li><b>Fonts:</b> the four fonts of the window and their sizes in percent; "Default" restores them.</li>
<li><b>BG:</b> the table background picture and its colour.</li>
<li><b>Save Games:</b> recording of games as GIF animations, the area and the delay between frames.</li>
<li><b>DLL:</b> the companion files and their download.</li>
<li><b>Design:</b> the designs of the main menu, the table and the dialogs, and the click ripple.</li>
</ul>
<p>The settings are kept in the file "Quor.ini" in the game folder and saved when the program closes.</p>
</body>
</html>
)html";

} // namespace quor
