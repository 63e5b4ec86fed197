// The error a piece of code throws, for tests that look at its kind or message.
#pragma once

#include "platform/db/Error.h"

#include <gtest/gtest.h>

namespace nuvri::db::test {

template <class F> Error errorOf(F&& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return Error(ErrorKind::Other, QString());
}

} // namespace nuvri::db::test
