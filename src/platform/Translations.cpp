#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace {

/// Qt's translation calls Cancel "Peru", where the program's own buttons say "Peruuta". Installed after it,
/// this is asked first: it gives the program's word on every Cancel button and leaves all else to Qt's.
class CancelButtons : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        struct Text {
            const char* context;
            const char* source;
            const char* finnish;
        };
        static constexpr Text texts[] = {
            {"QPlatformTheme", "Cancel", "Peruuta"}, // any standard button: message boxes and common dialogs
            {"QGnomeTheme", "&Cancel", "&Peruuta"},  // the same on a GNOME desktop
            {"QProgressDialog", "Cancel", "Peruuta"},
            {"QWizard", "Cancel", "Peruuta"},
        };
        if (disambiguation && *disambiguation)
            return {};
        for (const Text& text : texts) {
            if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.finnish);
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void installFinnishTranslation(QObject& owner)
{
    auto* qt = new QTranslator(&owner);
    if (qt->load("qtbase_fi", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QCoreApplication::installTranslator(new CancelButtons(&owner));
}
