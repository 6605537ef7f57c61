/*
 * Builds the error message from the missing field names, then keeps the list.
 */
#include "platform/sql/invalid_data_error.h"

namespace vt::sql {

// The base is initialised before missing_, so join() reads the list before it is moved.
InvalidDataError::InvalidDataError(const QString& valueSetName, QStringList missingFields)
    : vt::Error(QStringLiteral("Invalid data in ") + valueSetName +
                    QStringLiteral(": missing required columns: ") +
                    missingFields.join(QStringLiteral(", ")),
                "invalid_data"),
      missing_(std::move(missingFields)) {}

}  // namespace vt::sql
