/*
 * Finds a theme's sentence by scanning a constant table for its displayed title. The language flag
 * picks both the key column that is compared and the text column that is returned, so a title is
 * only looked up among the keys of its own language. The first matching row wins, and a title that
 * matches none gets a general sentence in the same language.
 */
#include "catalog/EmojiThemeDescriptions.h"

#include <array>

namespace qb {
namespace {

// Two key slots let one sentence serve two titles. A row may leave its English text null only if
// both its English keys are null too, because matches then never selects it in English and the
// null text is not reached.
struct DescriptionRow {
    std::array<const char*, 2> chineseKeys; // matched against Chinese titles; unused slots are null
    std::array<const char*, 2> englishKeys; // matched against English titles; none: the general sentence
    const char* chinese;
    const char* english;
};

// The size is spelled out, so it has to grow with each added row; one initializer too many does
// not compile. A title should stand in one row per language, since the scan stops at the first
// hit.
constexpr std::array<DescriptionRow, 24> kDescriptions{{
    {{"Pink beauty", "粉色美人"},
     {"Pink beauty", "Pink Beauty"},
     "粉色香氛、蝴蝶结和梳妆台小物比较多，适合做甜一点的桌面。",
     "Pink perfume bottles, bows and vanity details for a sweet desktop."},
    {{"海盐蓝调"},
     {"Sea Salt Blue"},
     "蓝白海岸感很明显，适合做清爽一点的桌面。",
     "Blue-and-white coastal details for a fresh, clean-looking desktop."},
    {{"治愈食刻"},
     {"Comfort Bites"},
     "咖啡、甜点和餐桌小物很多，适合做日常治愈感桌面。",
     "Coffee, dessert and table details for an easy everyday desktop."},
    {{"焦糖摩卡"},
     {"Caramel Mocha"},
     "焦糖和咖啡色系很稳，适合做暖棕日常桌面。",
     "Warm caramel and coffee tones for a cozy brown desktop."},
    {{"棕暖米白"},
     {"Warm Beige"},
     "米白、燕麦和暖棕比较多，适合做耐看的中性色桌面。",
     "Oat, ivory and beige details for a calm neutral desktop."},
    {{"云朵奶油"},
     {"Cloud Cream"},
     "奶白和云朵元素比较多，适合做轻一点、软一点的桌面。",
     "Soft cream tones and cloud details for a light, gentle desktop."},
    {{"法式浪漫"},
     {"French Romance"},
     "法式家居和奶油色小物比较多，适合做温柔的桌面。",
     "Creamy French interior details for a soft and elegant desktop."},
    {{"香槟暖金"},
     {"Champagne Gold"},
     "暖金和细闪高光比较明显，适合做精致一点的桌面。",
     "Soft golden highlights for a polished desktop look."},
    {{"Girls", "女孩穿搭"},
     {"Girls"},
     "穿搭配饰和日常小物很多，适合做轻松一点的个人风格桌面。",
     "Personal accessories and daily styling details for a relaxed desktop."},
    {{"Funny", "趣味表情"},
     {"Funny"},
     "表情感很强，适合让常用文件夹看起来更有趣。",
     "Expressive little icons that make utility folders feel more fun."},
    {{"元气赛场"},
     {"Energy Arena"},
     "奖杯、球场和运动器材很多，适合做更有动感的桌面。",
     "Sports details and trophy icons for a more energetic desktop."},
    {{"办公日常"},
     {"Office Everyday"},
     "文具和办公小物很多，适合做清爽有序的工作桌面。",
     "Stationery and work-desk details for a clean office desktop."},
    {{"居家疗愈"},
     {"Cozy Healing"},
     "香氛和居家小物很多，适合做放松一点的桌面。",
     "Homey details for a quiet and relaxing desktop."},
    {{"夏日旅行"},
     {"Summer Trip"},
     "相机、行李和旅行小物很多，适合做轻快一点的桌面。",
     "Travel details like cameras and tags for a light summer desktop."},
    {{"花园植物"},
     {"Garden Botanicals"},
     "花和植物元素很多，适合做自然一点的桌面。",
     "Flowers and plant details for a natural desktop."},
    {{"落日橘光"},
     {"Sunset Glow"},
     "暖橘和夕阳感很明显，适合做柔和一点的桌面。",
     "Warm sunset orange details for a soft desktop."},
    {{"葡萄酒红"},
     {"Wine Red"},
     "酒红和复古感比较强，适合做成熟一点的桌面。",
     "Burgundy details for a mature and slightly vintage desktop."},
    {{"森林橄榄"},
     {"Forest Olive"},
     "橄榄绿和自然系小物比较多，适合做沉稳一点的桌面。",
     "Olive-green natural details for a grounded desktop."},
    {{"粉色芭蕾"},
     {"Pink Ballet"},
     "缎带和舞鞋感很明显，适合做轻盈甜美的桌面。",
     "Ribbon and ballet details for a light pink desktop."},
    {{"洛可可梦境"},
     {"Rococo Dream"},
     "珍珠、蕾丝和装饰感比较强，适合做复古梦幻的桌面。",
     "Pearls, lace and ornate details for a dreamy retro desktop."},
    {{"美妆香氛"},
     {"Beauty & Fragrance"},
     "香水和彩妆小物很多，适合做梳妆台氛围桌面。",
     "Perfume and makeup details for a vanity-style desktop."},
    {{"暗夜摩登"},
     {"Night Moderne"},
     "灰调和都会感比较强，适合做稳一点的现代桌面。",
     "Muted city details for a calm modern desktop."},
    {{"甜酷豹影"},
     {"Sweet Wild", "Palace Dream"},
     "豹纹和高反差元素比较多，适合做更有态度的桌面。",
     "High-contrast details for a bolder, more stylish desktop."},
    // The English title of this theme gets the general sentence.
    {{"雾紫梦境", "宫廷风"}, {}, "雾紫和梦幻装饰比较多，适合做柔和梦幻的桌面。", nullptr},
}};

// Equality is exact and case-sensitive, which is why "Pink beauty" and "Pink Beauty" are separate
// keys. The null test has to come first: it skips unused slots, and without it an empty title
// would equal the null key.
bool matches(const std::array<const char*, 2>& keys, const QString& title) {
    for (const char* key : keys) {
        if (key && title == QString::fromUtf8(key)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString emojiThemeDescription(const QString& title, bool chinese) {
    for (const DescriptionRow& row : kDescriptions) {
        // In English, "Sea Salt Blue" stops at the second row and returns its English text. The
        // same title with chinese set matches no Chinese key and ends at the general sentence
        // below.
        if (matches(chinese ? row.chineseKeys : row.englishKeys, title)) {
            return QString::fromUtf8(chinese ? row.chinese : row.english);
        }
    }
    return chinese ? QStringLiteral("这组图标很适合拿来做桌面分类和风格统一。")
                   : QStringLiteral("A useful icon set for desktop grouping and a more consistent look.");
}

} // namespace qb
