#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace {

/// Qt's translation calls Cancel "Peru", where the program's own buttons say "Peruuta", and it lacks some
/// words of Qt's print dialog and of the file dialog that this opens. Installed after it, this is asked
/// first: it gives the program's words and leaves all else to Qt's.
class OwnWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        struct Text {
            const char* context;
            const char* source;
            const char* finnish;
            const char* disambiguation = "";
        };
        static constexpr Text texts[] = {
            {"QPlatformTheme", "Cancel", "Peruuta"}, // any standard button: message boxes and common dialogs
            {"QGnomeTheme", "&Cancel", "&Peruuta"},  // the same on a GNOME desktop
            {"QProgressDialog", "Cancel", "Peruuta"},
            {"QWizard", "Cancel", "Peruuta"},
            // The print dialog's options
            {"QPrintSettingsOutput", "Double Sided Printing", "Kaksipuolinen tulostus"},
            {"QPrintSettingsOutput", "Off", "Ei käytössä"},
            {"QPrintSettingsOutput", "Long side binding", "Sidonta pitkältä reunalta"},
            {"QPrintSettingsOutput", "Short side binding", "Sidonta lyhyeltä reunalta"},
            // Qt's words tell these two apart only in English.
            {"QCupsJobWidget", "Classified", "Turvaluokiteltu", "CUPS Banner page"},
            {"QCupsJobWidget", "Secret", "Salainen", "CUPS Banner page"},
            // The file dialog that the print dialog opens for its output file
            {"QAbstractFileIconProvider", "Folder", "Kansio", "All other platforms"},
            {"QAbstractFileIconProvider", "Drive", "Asema"},
        };
        const auto same = [](const char* text, const char* other) {
            return std::strcmp(text ? text : "", other) == 0;
        };
        for (const Text& text : texts) {
            if (same(context, text.context) && same(sourceText, text.source) &&
                same(disambiguation, text.disambiguation))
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
    QCoreApplication::installTranslator(new OwnWords(&owner));
}
