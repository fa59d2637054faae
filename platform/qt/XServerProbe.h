// Asks the X server a display names for a connection before Qt does, with a bound on the wait.
#pragma once

#include <QByteArray>
#include <QString>

// What the server did with the connection.
enum class AfxXServerAnswer {
    Answers,       // it took the connection and its screen shows colours Qt can draw
    Unreachable,   // nothing took the connection: no server, a wrong name, a host that is down
    Refused,       // the server turned the connection down, for the reason it gave
    Silent,        // it took the connection and never answered within the bound
    TooFewColours, // its screen has a depth or a kind of colour Qt cannot paint windows in
};

struct AfxXServerProbe {
    AfxXServerAnswer answer = AfxXServerAnswer::Unreachable;
    QString reason; // the server's own words for a refusal
    int depth = 0;  // the screen's depth in bits, once the server has answered
};

// How long the server is given to answer.
constexpr int kXServerAnswerSeconds = 10;

// Connects to the display and disconnects again. The connection is made in a child process, so
// that a server that takes it and never answers costs the program no more than the bound, and
// the reason that the X library writes on standard error when the server refuses is read here
// rather than shown.
AfxXServerProbe AfxProbeXServer(const QByteArray& display);
