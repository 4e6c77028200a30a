#pragma once

// Qt's own texts, on its standard buttons and in its common dialogs, in Finnish.

class QObject;

/// Loads Qt's Finnish translation, in which Cancel reads "Peruuta" as on the program's own buttons, and the
/// words that it lacks have Finnish too. The translations last as long as `owner`.
void installFinnishTranslation(QObject& owner);
