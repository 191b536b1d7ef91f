#pragma once

// Asking the print system anything (its printers, a printer's paper) waits
// for its server, and a server that stopped answering holds the asker for
// minutes. The window never asks it on its own thread: a question goes to a
// thread of its own, which may stay stuck in the print system for as long
// as the server is silent; the asker waits for it only as long as it likes,
// and can give up at once.

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tovelin {

class PrintServerQuestion;

namespace PrintServer {

/// How long an answer is waited for before the server counts as silent.
int answerMs();
/// How long the print system may take to accept printed pages, counted
/// from the last page painted: a large document takes a while to go over,
/// a stopped server never takes it.
int handOverMs();
/// Shorter waits for tests.
void setWaitsForTests(int answerMs, int handOverMs);

/// Asks for the names of the printers on a thread of its own and returns at
/// once; the question's `answer` is there when the print system answered.
std::shared_ptr<PrintServerQuestion> askPrinters();

/// What stands in for the print system's list of printers (tests: a slow
/// or silent server); the print system itself when empty.
void setPrintersForTests(std::function<QStringList()> printers);

} // namespace PrintServer

/// One question on its way to the print system.
class PrintServerQuestion
{
public:
    /// The printers, once the print system answered.
    std::optional<QStringList> answer() const;
    /// Waits up to `ms` for the answer, looking at `stop` every moment and
    /// giving up when it says so; true when answered.
    bool wait(int ms, const std::function<bool()>& stop) const;

private:
    friend std::shared_ptr<PrintServerQuestion> PrintServer::askPrinters();
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace tovelin
