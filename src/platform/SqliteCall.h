#pragma once

// How the platform's own classes call SQLiteCpp: its exceptions come out as Errors.

#include "platform/Error.h"

#include <SQLiteCpp/Exception.h>

Error toError(const SQLite::Exception& exception);

template <class Call>
decltype(auto) sqliteCall(Call&& call)
{
    try {
        return call();
    } catch (const SQLite::Exception& exception) {
        throw toError(exception);
    }
}
