// The numbers and texts that Qt 6 changed without a compile error, mapped back to the ones
// Java has from Qt 5: languages, font weights and the font description.

#include "runtime/qtcompat.h"

#include <QHash>
#include <QMetaEnum>
#include <algorithm>
#include <iterator>

namespace Java { namespace Arvel { namespace qtcompat {

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 5.15's QLocale::Language enumerators by number, aliases after a space. Qt 6 keeps the
// names (and its own aliases for Qt 5's), so its values map over by name.
const char* const qt5Languages[] = {
    "AnyLanguage", "C", "Abkhazian", "Oromo Afan", "Afar", "Afrikaans", "Albanian", "Amharic",
    "Arabic", "Armenian", "Assamese", "Aymara", "Azerbaijani", "Bashkir", "Basque", "Bengali",
    "Dzongkha Bhutani", "Bihari", "Bislama", "Breton", "Bulgarian", "Burmese",
    "Belarusian Byelorussian", "Khmer Cambodian", "Catalan", "Chinese", "Corsican", "Croatian",
    "Czech", "Danish", "Dutch", "English", "Esperanto", "Estonian", "Faroese", "Fijian", "Finnish",
    "French", "WesternFrisian Frisian", "Gaelic", "Galician", "Georgian", "German", "Greek",
    "Greenlandic", "Guarani", "Gujarati", "Hausa", "Hebrew", "Hindi", "Hungarian", "Icelandic",
    "Indonesian", "Interlingua", "Interlingue", "Inuktitut", "Inupiak", "Irish", "Italian",
    "Japanese", "Javanese", "Kannada", "Kashmiri", "Kazakh", "Kinyarwanda", "Kirghiz", "Korean",
    "Kurdish", "Rundi Kurundi", "Lao", "Latin", "Latvian", "Lingala", "Lithuanian", "Macedonian",
    "Malagasy", "Malay", "Malayalam", "Maltese", "Maori", "Marathi", "Marshallese", "Mongolian",
    "NauruLanguage", "Nepali", "NorwegianBokmal Norwegian", "Occitan", "Oriya", "Pashto", "Persian",
    "Polish", "Portuguese", "Punjabi", "Quechua", "Romansh RhaetoRomance", "Romanian Moldavian",
    "Russian", "Samoan", "Sango", "Sanskrit", "Serbian SerboCroatian", "Ossetic", "SouthernSotho",
    "Tswana", "Shona", "Sindhi", "Sinhala", "Swati", "Slovak", "Slovenian", "Somali", "Spanish",
    "Sundanese", "Swahili", "Swedish", "Sardinian", "Tajik", "Tamil", "Tatar", "Telugu", "Thai",
    "Tibetan", "Tigrinya", "Tongan", "Tsonga", "Turkish", "Turkmen", "Tahitian", "Uighur Uigur",
    "Ukrainian", "Urdu", "Uzbek", "Vietnamese", "Volapuk", "Welsh", "Wolof", "Xhosa", "Yiddish",
    "Yoruba", "Zhuang", "Zulu", "NorwegianNynorsk", "Bosnian", "Divehi", "Manx", "Cornish",
    "Akan Twi", "Konkani", "Ga", "Igbo", "Kamba", "Syriac", "Blin", "Geez", "Koro", "Sidamo",
    "Atsam", "Tigre", "Jju", "Friulian", "Venda", "Ewe", "Walamo", "Hawaiian", "Tyap",
    "Nyanja Chewa", "Filipino Tagalog", "SwissGerman", "SichuanYi", "Kpelle", "LowGerman",
    "SouthNdebele", "NorthernSotho", "NorthernSami", "Taroko", "Gusii", "Taita", "Fulah", "Kikuyu",
    "Samburu", "Sena", "NorthNdebele", "Rombo", "Tachelhit", "Kabyle", "Nyankole", "Bena", "Vunjo",
    "Bambara", "Embu", "Cherokee", "Morisyen", "Makonde", "Langi", "Ganda", "Bemba", "Kabuverdianu",
    "Meru", "Kalenjin", "Nama", "Machame", "Colognian", "Masai", "Soga", "Luyia", "Asu", "Teso",
    "Saho", "KoyraChiini", "Rwa", "Luo", "Chiga", "CentralMoroccoTamazight", "KoyraboroSenni",
    "Shambala", "Bodo", "Avaric", "Chamorro", "Chechen", "Church", "Chuvash", "Cree", "Haitian",
    "Herero", "HiriMotu", "Kanuri", "Komi", "Kongo", "Kwanyama", "Limburgish", "LubaKatanga",
    "Luxembourgish", "Navaho", "Ndonga", "Ojibwa", "Pali", "Walloon", "Aghem", "Basaa", "Zarma",
    "Duala", "JolaFonyi", "Ewondo", "Bafia", "MakhuwaMeetto", "Mundang", "Kwasio", "Nuer", "Sakha",
    "Sangu", "CongoSwahili", "Tasawaq", "Vai", "Walser", "Yangben", "Avestan", "Asturian", "Ngomba",
    "Kako", "Meta", "Ngiemboon", "Aragonese", "Akkadian", "AncientEgyptian", "AncientGreek",
    "Aramaic", "Balinese", "Bamun", "BatakToba", "Buginese", "Buhid", "Carian", "Chakma",
    "ClassicalMandaic", "Coptic", "Dogri", "EasternCham", "EasternKayah", "Etruscan", "Gothic",
    "Hanunoo", "Ingush", "LargeFloweryMiao", "Lepcha", "Limbu", "Lisu", "Lu", "Lycian", "Lydian",
    "Mandingo", "Manipuri", "Meroitic", "NorthernThai", "OldIrish", "OldNorse", "OldPersian",
    "OldTurkish", "Pahlavi", "Parthian", "Phoenician", "PrakritLanguage", "Rejang", "Sabaean",
    "Samaritan", "Santali", "Saurashtra", "Sora", "Sylheti", "Tagbanwa", "TaiDam", "TaiNua",
    "Ugaritic", "Akoose", "Lakota", "StandardMoroccanTamazight", "Mapuche", "CentralKurdish",
    "LowerSorbian", "UpperSorbian", "Kenyang", "Mohawk", "Nko", "Prussian", "Kiche", "SouthernSami",
    "LuleSami", "InariSami", "SkoltSami", "Warlpiri", "ManichaeanMiddlePersian", "Mende",
    "AncientNorthArabian", "LinearA", "HmongNjua", "Ho", "Lezghian", "Bassa", "Mono", "TedimChin",
    "Maithili", "Ahom", "AmericanSignLanguage", "ArdhamagadhiPrakrit", "Bhojpuri",
    "HieroglyphicLuwian", "LiteraryChinese", "Mazanderani", "Mru", "Newari", "NorthernLuri",
    "Palauan", "Papiamento", "Saraiki", "TokelauLanguage", "TokPisin", "TuvaluLanguage",
    "UncodedLanguages", "Cantonese", "Osage", "Tangut", "Ido", "Lojban", "Sicilian",
    "SouthernKurdish", "WesternBalochi", "Cebuano", "Erzya", "Chickasaw", "Muscogee", "Silesian",
    "NigerianPidgin",
};

// Joins two name lists: the table gives each Qt 5 name its number, Qt's meta-object gives each
// name this build's value, and a name found in both links the value to the number. The names must
// therefore stay spelled exactly as the enumerators are; a misspelt one drops out without an error
// and its language reaches Java as AnyLanguage.
QHash<int, int> languagesByQtValue()
{
    QHash<QByteArray, int> qt5;
    // An entry's position is its number, so inserting or removing one would shift every language
    // after it. Aliases share a position: "Oromo Afan" is entry 3, and both names are stored with
    // 3.
    for (int number = 0; number < int(std::size(qt5Languages)); ++number)
        for (const QByteArray& name : QByteArray(qt5Languages[number]).split(' ')) qt5.insert(name, number);
    QHash<int, int> map;
    const QMetaEnum languages = QMetaEnum::fromType<QLocale::Language>();
    // The keys include aliases, so one value can come up more than once; a later insert replaces
    // the earlier number, which changes nothing when both names stand in the same entry.
    for (int i = 0; i < languages.keyCount(); ++i) {
        const auto found = qt5.constFind(languages.key(i));
        // A name the table lacks gets no entry, and javaLanguage's default then answers for its
        // value.
        if (found != qt5.constEnd()) map.insert(languages.value(i), *found);
    }
    return map;
}

// Qt 5's named weights and the Qt 6 weights they became; between them both scales run
// linearly, and Qt 6 has four or more steps for every step of Qt 5, so each Qt 5 weight
// survives the way there and back.
struct WeightPoint { int java; int qt; };
// Both columns must rise strictly from row to row: alongScale searches either one for the first
// point not below x, and divides by the distance between neighbours.
constexpr WeightPoint weightScale[] = {
    {0, 100}, {12, 200}, {25, 300}, {50, 400}, {57, 500}, {63, 600}, {75, 700}, {81, 800}, {87, 900}, {99, 1000}};

// The value at `x` on the line through the scale's points, read with `from` and `to`.
int alongScale(int x, int WeightPoint::*from, int WeightPoint::*to)
{
    // The same search serves both directions, because the caller's member pointers choose which
    // column is read and which is answered.
    const WeightPoint* upper = std::find_if(std::begin(weightScale), std::end(weightScale),
                                            [&](const WeightPoint& p) { return p.*from >= x; });
    // At or below the first point there is no lower neighbour, so the result stays at that end: a
    // Qt weight of 1 gives Java's 0.
    if (upper == std::begin(weightScale)) return weightScale[0].*to;
    // Past the last point the result stays at the other end: a Java weight of 120 gives 1000.
    if (upper == std::end(weightScale)) return std::prev(upper)->*to;
    const WeightPoint* lower = upper - 1;
    const int run = upper->*from - lower->*from, rise = upper->*to - lower->*to;
    // Doubling the product and adding run before dividing by run * 2 rounds to nearest in whole
    // numbers. Java's 60 lies between 57 and 63: 500 + (3 * 100 * 2 + 6) / 12 = 550. Back again,
    // 57 + (50 * 6 * 2 + 100) / 200 = 60.
    return lower->*to + ((x - lower->*from) * rise * 2 + run) / (run * 2);   // rounded, all positive
}
#endif

} // namespace

int javaLanguage(QLocale::Language language)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Built on the first call and only read afterwards; C++ lets a single thread initialise it
    // while others wait.
    static const QHash<int, int> map = languagesByQtValue();
    return map.value(int(language), int(QLocale::AnyLanguage));
#else
    // Java's numbers are Qt 5's own, so nothing needs mapping here, nor for the weights below.
    return int(language);
#endif
}

int qtFontWeight(int javaWeight)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (javaWeight < 0) return -1;   // Qt's "default weight" on both scales
    return alongScale(javaWeight, &WeightPoint::java, &WeightPoint::qt);
#else
    return javaWeight;
#endif
}

// Several Qt 6 weights share one Java weight, so a weight that starts on Qt's side may come back
// changed: 420 becomes 51, and 51 becomes 414.
int javaFontWeight(int qtWeight)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return alongScale(qtWeight, &WeightPoint::qt, &WeightPoint::java);
#else
    return qtWeight;
#endif
}

QString fontString(const QFont& font)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QChar comma(QLatin1Char(','));
    // The order and number of fields are what fontFromString reads back by index. A bold 10 point
    // "Sans" with no style hint gives "Sans,10,-1,5,75,0,0,0,0,0": the pixel size is -1 because
    // the size is set in points, and Qt 6's 700 is written as 75.
    QString text = font.family() + comma + QString::number(font.pointSizeF()) + comma
                   + QString::number(font.pixelSize()) + comma + QString::number(int(font.styleHint())) + comma
                   + QString::number(javaFontWeight(font.weight())) + comma + QString::number(int(font.style())) + comma
                   + QString::number(int(font.underline())) + comma + QString::number(int(font.strikeOut())) + comma
                   + QString::number(int(font.fixedPitch())) + comma + QLatin1Char('0');
    // An eleventh field appears just when there is a style name; fontFromString tells by the count
    // whether to read one.
    if (!font.styleName().isEmpty()) text += comma + font.styleName();
    return text;
#else
    return font.toString();
#endif
}

// Fields are checked by count, then read into a copy that replaces the caller's font at the end,
// so a refused description leaves the font as it was.
bool fontFromString(QFont& font, const QString& description)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // what Qt 5 read: a family alone or with its size, Qt 4's nine fields, or its own ten or eleven
    const QStringList fields = description.split(QLatin1Char(','));
    const int count = fields.size();
    // Splitting an empty text still gives one empty field, so first() is valid and the text is
    // refused for its empty family. The limits also guarantee that the indexes used below exist.
    if ((count > 2 && count < 9) || count > 11 || fields.first().isEmpty()) return false;
    // Starting from the caller's font keeps what the description does not give: with a family
    // alone, its size, weight and style remain.
    QFont parsed = font;
    parsed.setFamily(fields[0]);
    // Unreadable text converts to 0 and a font sized in pixels has -1 here; neither is a size Qt
    // accepts, so the present one stays.
    if (count > 1 && fields[1].toDouble() > 0) parsed.setPointSizeF(fields[1].toDouble());
    if (count >= 9) {
        // Comes after the point size because setting either size replaces the other: a positive
        // pixel size wins.
        if (const int pixels = fields[2].toInt(); pixels > 0) parsed.setPixelSize(pixels);
        parsed.setStyleHint(QFont::StyleHint(fields[3].toInt()));
        // The bound comes before the conversion, since qtFontWeight would turn a negative number
        // into -1, which is no weight to set on a font.
        setFontWeight(parsed, qtFontWeight(qBound(0, fields[4].toInt(), 99)));
        // With nine fields this one is a plain italic flag; with ten or eleven it is a
        // QFont::Style, 0 to 2, where 2 is oblique.
        if (count == 9) parsed.setItalic(fields[5].toInt());
        else parsed.setStyle(QFont::Style(qBound(0, fields[5].toInt(), 2)));
        parsed.setUnderline(fields[6].toInt());
        parsed.setStrikeOut(fields[7].toInt());
        parsed.setFixedPitch(fields[8].toInt());
        // Without an eleventh field the name is cleared, as one left from the caller's font could
        // override the weight and style just read when Qt picks a face.
        parsed.setStyleName(count == 11 ? fields[10] : QString());
    }
    font = parsed;
    return true;
#else
    return font.fromString(description);
#endif
}

}}} // namespace Java::Arvel::qtcompat
