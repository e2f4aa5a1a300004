// The English page on hosting a network table behind a router.

namespace quor {

// A const object at namespace scope has internal linkage by default. This extern declaration, seen
// before the definition, gives kRouterHelpEnglish external linkage so that the extern declaration
// in RouterHelp.cpp links to it. Without it that reference stays unresolved at link time.
extern const char* const kRouterHelpEnglish;
// A raw string with the delimiter html, so the page's quotes, backslashes and parentheses need no
// escaping; the text may not contain the closing sequence )html" itself. RouterHelpPage returns it
// for every language but 1, and WriteRouterHelpFile compares it with the file on disk, so editing
// this text rewrites the language-0 file on the next call. The port number and the quoted button
// captions are plain text, not taken from the dialog, so they must be edited here by hand when
// those change. The page declares UTF-8 and is written exactly as it stands.
const char* const kRouterHelpEnglish = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Quor - Hosting a network table</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 1em auto; padding: 0 1em; line-height: 1.45; color: #202020; }
h1 { color: #006400; } h2 { color: #004080; border-bottom: 1px solid #C0C0C0; }
code { background: #F0F0F0; padding: 0 0.2em; }
</style>
</head>
<body>
<h1>Hosting a network table</h1>
<p>At a network table one player hosts: the game listens on a TCP port (25666 unless you change it) and
the others join by typing the host's address and that port. Two or four people can play; seats without a
person are played by the computer at the host.</p>

<h2>On one network</h2>
<p>When everybody is in the same home or office network, nothing needs to be set up:</p>
<ol>
<li>The host chooses "Server create the game", keeps or changes the port and presses OK.</li>
<li>The host presses "To receive the IP-addresses" and tells the others the address of the local network
(usually one that begins with <code>192.168.</code> or <code>10.</code>).</li>
<li>Each other player chooses "Client enters to game", types that address and the same port, and presses OK.</li>
</ol>
<p>The host starts the table with OK when one partner has joined (two players) or when all three have
joined (four players).</p>

<h2>Over the internet, behind a router</h2>
<p>A home router lets the computers inside connect out, but it does not let anybody connect in unless it
is told where to send the connection. The players outside need the router to forward the port:</p>
<ol>
<li>Find the host computer's address in the local network: "To receive the IP-addresses" lists it first.</li>
<li>Open the router's settings page in a browser (often <code>http://192.168.0.1</code> or
<code>http://192.168.1.1</code>; the address and the password are printed on the router or in its manual).</li>
<li>Find the page called "Port forwarding", "Virtual server" or "NAT". Add a rule: protocol <b>TCP</b>,
outside port <b>25666</b> (or the port you chose), inside address the host computer's local address,
inside port the same number. Save the rule.</li>
<li>Allow the port in the host computer's firewall, for example <code>sudo ufw allow 25666/tcp</code>.</li>
<li>Tell the others the <b>external</b> address that "To receive the IP-addresses" shows after the local
ones (it comes from the game's service), and the port.</li>
</ol>

<h2>When nobody can join</h2>
<ul>
<li>"There are no accessible games" at a joining player: the address or the port is wrong, the host has not
pressed OK yet, the table is full, or the router or a firewall blocks the port.</li>
<li>Some internet providers give many customers one shared external address; then forwarding cannot work
and one of the other players should host instead.</li>
<li>A port that another program uses already cannot be opened: choose another one between 1024 and 65535
and tell the others.</li>
<li>Everybody must run the same game: a copy of another game or another version of the protocol gets no
answer.</li>
</ul>
</body>
</html>
)html";

} // namespace quor
