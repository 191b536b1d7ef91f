#pragma once

// A file descriptor closed when it goes out of scope, so that every early
// return of the file code lets go of what it opened.

#include <unistd.h>

namespace tovelin {

class UniqueFd
{
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    /// The descriptor, negative when opening failed.
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace tovelin
