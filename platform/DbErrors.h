#pragma once
// Errors of the data-access layer. `EDatabaseError` is a dataset error (a field without a
// value, a dataset in the wrong state); `EFDException` an error of the layer's machinery
// (connection, command, driver); `EFDDBEngineException` an error reported by the database
// engine, with its kind, code and the statement that failed.

#include "platform/Exceptions.h"

#include <string>

VN_DECLARE_EXCEPTION(EDatabaseError, Exception)
VN_DECLARE_EXCEPTION(EFDException, EDatabaseError)

enum class TFDCommandExceptionKind {
    ekOther, ekNoDataFound, ekTooManyRows, ekRecordLocked, ekUKViolated, ekFKViolated,
    ekObjNotExists, ekUserPwdInvalid, ekUserPwdExpired, ekUserPwdWillExpire, ekCmdAborted,
    ekServerGone, ekServerOutput, ekArrExecMalfunc, ekInvalidParams
};
using enum TFDCommandExceptionKind;

class EFDDBEngineException : public EFDException {
public:
    EFDDBEngineException(const std::string& message, TFDCommandExceptionKind kind, int errorCode,
                         std::string sql = std::string(), int row = -1)
        : EFDException(message), Kind(kind), ErrorCode(errorCode), SQL(std::move(sql)), Row(row) {}
    TFDCommandExceptionKind Kind;
    int ErrorCode;      // the engine's own (extended) result code
    std::string SQL;    // the statement as it was sent
    int Row;            // the failing row of an array execution, -1 otherwise
};

// Raises EDatabaseError with the message.
[[noreturn]] void DatabaseError(const std::string& message);
