/*
 * Holds the recommended palettes as a constant bilingual table and answers questions about it.
 * Rows become palettes with texts in one language only when a caller asks for them; counting and
 * finding a first id read the rows directly and need no language. A caller typically takes a list
 * from all or inCategory, then passes that list with the focused id to featured and to secondary,
 * which split it into one large palette and the others. Nothing is remembered between calls, so
 * the focus and the list shown are the caller's to keep.
 */
#include "model/BuiltInPalettes.h"

#include "model/BuiltInText.h"

#include <algorithm>

namespace qb::builtinpalettes {
namespace {

// One palette with both languages side by side. The rows are filled by position, so the order of
// these fields must stay in step with the table; style and title have the same type, and swapping
// them would compile and show the wrong text.
struct Row {
    // Identifies the palette whatever the language, and is what featured, secondary and firstID
    // work with. It must be unique in the table: secondary leaves out each palette that has the
    // featured id, so a repeated id would make a second palette vanish from the list.
    const char* id;
    // Decides which list a palette appears in. Rows of different categories are mixed in the
    // table, so a category's rows are found by filtering, not as one block.
    HomePaletteCategory category;
    // A label finer than the category: "sage-cascade" is in morandi, has the style "Soft Sage" and
    // the title "Forest Mist".
    BuiltInText style;
    BuiltInText title;
    // Five colours to a palette: a sixth does not compile, while a missing one would leave an
    // empty swatch that resolved() still appends. Names may repeat between rows with another hex,
    // as "Old Rose" does with #CE7F84 in "rose-wine" and #BA7878 in "courtyard-rose", so a name
    // alone does not identify a colour.
    std::array<BuiltInSwatch, 5> swatches;
};

// Within a category, table order is display order.
const Row kRows[] = {
    {"neutral-del-rio",
     HomePaletteCategory::morandi,
     {u"中性色", u"Neutrals"},
     {u"暖石米灰", u"Warm Stone"},
     {{{u"德尔里奥棕灰", u"Del Rio", "#A38F86"},
       {u"淡银灰", u"Pale Silver", "#CEC6C3"},
       {u"贝壳粉米", u"Clam Shell", "#D4B2A8"},
       {u"杏仁奶", u"Almond", "#E7D7C8"},
       {u"卡拉拉白", u"Cararra", "#EDEAE3"}}}},
    {"sage-cascade",
     HomePaletteCategory::morandi,
     {u"雾感绿调", u"Soft Sage"},
     {u"森林薄雾", u"Forest Mist"},
     {{{u"溪流雾绿", u"Cascade", "#87A79C"},
       {u"塔斯曼灰绿", u"Tasman", "#C8D2C7"},
       {u"珍珠米", u"Pearl", "#E9DDC7"},
       {u"契诺卡其", u"Chino", "#CAC09D"},
       {u"芽灰绿", u"Bud", "#A4A792"}}}},
    {"rodeo-earth",
     HomePaletteCategory::warm,
     {u"复古大地", u"Earth Tones"},
     {u"荒原尘土", u"Rodeo Dust"},
     {{{u"荒原砂", u"Rodeo Dust", "#C1AD94"},
       {u"骨瓷白", u"Bone", "#ECDFCC"},
       {u"潘乔沙", u"Pancho", "#E3CAAB"},
       {u"王政灰蓝", u"Regent Gray", "#8597A5"},
       {u"林奇蓝灰", u"Lynch", "#687A92"}}}},
    {"wine-cask",
     HomePaletteCategory::warm,
     {u"酒酿棕调", u"Wine & Oak"},
     {u"酒窖暖棕", u"Cellar Browns"},
     {{{u"浓栗棕", u"Livid Brown", "#4C242F"},
       {u"海盗酒红", u"Buccaneer", "#673439"},
       {u"托斯卡纳红", u"Tuscan Red", "#834945"},
       {u"烘吐司", u"Toast", "#9E6957"},
       {u"浅褐灰", u"Light Taupe", "#BB8D6B"}}}},
    {"rose-wine",
     HomePaletteCategory::warm,
     {u"玫瑰酒红", u"Rose Wine"},
     {u"古典玫瑰", u"Vintage Rose"},
     {{{u"深赭石", u"Dark Sienna", "#3A1618"},
       {u"红酒棕", u"Wine", "#7B2F33"},
       {u"玫瑰谷", u"Rose Vale", "#B7464C"},
       {u"旧玫瑰", u"Old Rose", "#CE7F84"},
       {u"茶玫瑰", u"Tea Rose", "#E7B9BC"}}}},
    {"cadet-blue-gray",
     HomePaletteCategory::business,
     {u"蓝灰商务", u"Blue Gray"},
     {u"冷雾蓝灰", u"Cool Blue Gray"},
     {{{u"军官蓝", u"Cadet", "#526E79"},
       {u"韦尔登蓝", u"Weldon Blue", "#7E96A0"},
       {u"海鸥灰", u"Gull Gray", "#9AAEB5"},
       {u"银沙灰", u"Silver Sand", "#C3C7C6"},
       {u"羽笔灰", u"Quill Gray", "#DCDDD8"}}}},
    {"courtyard-rose",
     HomePaletteCategory::morandi,
     {u"法式庭院", u"French Courtyard"},
     {u"庭院玫瑰", u"Courtyard Rose"},
     {{{u"暗板岩绿", u"Dark Slate Gray", "#2D423B"},
       {u"剑桥雾蓝", u"Cambridge Blue", "#7A948B"},
       {u"亚麻白", u"Linen", "#EDE3DE"},
       {u"沙岩卡其", u"Khaki", "#C6AA96"},
       {u"旧玫瑰", u"Old Rose", "#BA7878"}}}},
    {"amaranth-cove",
     HomePaletteCategory::warm,
     {u"海岸花影", u"Coastal Bloom"},
     {u"胭脂海湾", u"Amaranth Cove"},
     {{{u"胭脂红", u"Amaranth", "#933B5B"},
       {u"秋海棠粉", u"Thulian Pink", "#B5728A"},
       {u"溪谷青灰", u"Brook Green", "#AABAAE"},
       {u"粉笔米白", u"Chalk", "#E3D6BF"},
       {u"柚橄榄", u"Pomelo Olive", "#9F9679"}}}},
    {"lotus-night",
     HomePaletteCategory::cool,
     {u"荷塘夜色", u"Lotus Night"},
     {u"夜荷苔绿", u"Midnight Lotus"},
     {{{u"深墨绿", u"Dark Green", "#0A3323"},
       {u"苔原绿", u"Moss Green", "#839958"},
       {u"晨雾米", u"Beige", "#F7F4D5"},
       {u"蔷薇棕", u"Rosy Brown", "#D3968C"},
       {u"午夜青绿", u"Midnight Green", "#105666"}}}},
    {"emerald-gilded",
     HomePaletteCategory::business,
     {u"鎏金祖母绿", u"Gilded Emerald"},
     {u"绿金琥珀", u"Emerald Amber"},
     {{{u"祖母绿", u"Emerald Green", "#284139"},
       {u"芥末灰绿", u"Wasabi", "#809076"},
       {u"折痕卡其", u"Creased Khaki", "#F8D794"},
       {u"埃及赭土", u"Egyptian Earth", "#B86830"},
       {u"葡萄藤黑", u"Noir de Vigne", "#111A19"}}}},
    {"retro-cadet",
     HomePaletteCategory::business,
     {u"复古学院", u"Retro Cadet"},
     {u"太空学园", u"Space Cadet"},
     {{{u"太空军蓝", u"Space Cadet", "#25344F"},
       {u"石板蓝灰", u"Slate Gray", "#617891"},
       {u"奶油棕", u"Tan", "#D8B893"},
       {u"烘焙咖", u"Coffee", "#6F4D38"},
       {u"焦赭红", u"Caput Mortuum", "#632024"}}}},
    {"maastricht-porcelain",
     HomePaletteCategory::cool,
     {u"瓷蓝花影", u"Porcelain Blue"},
     {u"马城瓷蓝", u"Maastricht Blue"},
     {{{u"马城蓝", u"Maastricht Blue", "#041A38"},
       {u"天穹蓝", u"Celestial Blue", "#4A9ACB"},
       {u"矢车菊蓝", u"Cornflower", "#97D4F1"},
       {u"炭石蓝灰", u"Charcoal", "#394C5C"},
       {u"云瓷白", u"Azureish White", "#D8E7EE"}}}},
    {"boat-bay",
     HomePaletteCategory::warm,
     {u"船坞自然", u"Boat Bay"},
     {u"绿湾船坞", u"Green Bay Dock"},
     {{{u"深赭红", u"Dark Sienna", "#481718"},
       {u"印度红", u"Indian Red", "#CA5655"},
       {u"晨雾蓝", u"Morning Blue", "#93A292"},
       {u"月桂绿", u"Japanese Laurel", "#39703D"},
       {u"鬣蜥绿", u"Iguana Green", "#75B974"}}}},
    {"morandi-mist",
     HomePaletteCategory::morandi,
     {u"莫兰迪雾感", u"Morandi Mist"},
     {u"晨雾莫兰迪", u"Morning Morandi"},
     {{{u"雾松灰", u"Mist Pine", "#6F7D73"},
       {u"灰豆绿", u"Sage Dust", "#9DAA9C"},
       {u"砂米白", u"Sand Ivory", "#D8D1C6"},
       {u"藕粉灰", u"Lotus Taupe", "#B8A29F"},
       {u"岩壁灰", u"Cliff Stone", "#8A8179"}}}},
    {"berlin-boardroom",
     HomePaletteCategory::business,
     {u"商务沉稳", u"Business Core"},
     {u"柏林会议室", u"Berlin Boardroom"},
     {{{u"曜石黑", u"Obsidian", "#1F2428"},
       {u"枪灰蓝", u"Gunmetal Blue", "#44505A"},
       {u"烟钢灰", u"Steel Mist", "#7C8791"},
       {u"香槟灰", u"Champagne Gray", "#C2B8AA"},
       {u"纸张白", u"Paper White", "#EEE9E1"}}}},
    {"morocco-library",
     HomePaletteCategory::warm,
     {u"琥珀书房", u"Amber Library"},
     {u"摩洛哥书房", u"Moroccan Study"},
     {{{u"枣木棕", u"Rosewood", "#5B352B"},
       {u"琥珀褐", u"Amber Clay", "#9A6246"},
       {u"陶土橙", u"Terracotta", "#B97A5A"},
       {u"羊皮纸", u"Parchment", "#E4D2BE"},
       {u"青铜灰", u"Bronze Moss", "#6A6B57"}}}},
    {"tokyo-minimal",
     HomePaletteCategory::business,
     {u"日系极简", u"Tokyo Minimal"},
     {u"东京晨光", u"Tokyo Morning"},
     {{{u"墨黑", u"Ink Black", "#252729"},
       {u"银蓝灰", u"Ash Blue", "#76818A"},
       {u"竹灰绿", u"Bamboo Gray", "#9DA69B"},
       {u"米杏", u"Ivory Beige", "#DDD2C1"},
       {u"晨雾白", u"Morning Pearl", "#F1ECE4"}}}},
    {"champagne-attache",
     HomePaletteCategory::business,
     {u"香槟公文", u"Champagne Brief"},
     {u"深香槟棕银", u"Champagne Taupe"},
     {{{u"深香槟", u"Deep Champagne", "#E9D09A"},
       {u"浅褐金", u"Light Taupe", "#AE9067"},
       {u"银苍灰", u"Pale Silver", "#C9CABD"},
       {u"海豹棕", u"Seal Brown", "#59280D"},
       {u"锡耶纳深棕", u"Dark Sienna", "#341E10"}}}},
    {"silver-lake-ledger",
     HomePaletteCategory::business,
     {u"银湖账本", u"Silver Lake"},
     {u"银杯蓝棕", u"Silver Chalice"},
     {{{u"银杯灰", u"Silver Chalice", "#B5ACA3"},
       {u"淡矢车菊蓝", u"Pale Cornflower Blue", "#B0D2EC"},
       {u"锡蓝", u"Pewter Blue", "#849DBB"},
       {u"银湖蓝", u"Silver Lake Blue", "#648EC0"},
       {u"皇家棕", u"Royal Brown", "#533A33"}}}},
    {"indigo-brass",
     HomePaletteCategory::business,
     {u"靛蓝商务", u"Indigo Boardroom"},
     {u"钢靛琥珀", u"Indigo Brass"},
     {{{u"钢靛蓝", u"Steel Indigo", "#5368A6"},
       {u"粉板岩", u"Powder Slate", "#8A9CBF"},
       {u"午夜蔚蓝", u"Midnight Azure", "#3D5591"},
       {u"金橄榄", u"Golden Olive", "#C9A84B"},
       {u"青铜琥珀", u"Bronze Amber", "#BF8B2A"}}}},
    {"night-brass",
     HomePaletteCategory::business,
     {u"夜海高管", u"Night Executive"},
     {u"夜海铜金", u"Night Brass"},
     {{{u"华墨黑", u"Chinese Black", "#0C1519"},
       {u"深丛林绿", u"Dark Jungle Green", "#162127"},
       {u"喷气石墨", u"Jet", "#3A3534"},
       {u"咖啡棕", u"Coffee", "#724B39"},
       {u"古董黄铜", u"Antique Brass", "#CF9D7B"}}}},
    {"cocoa-oat",
     HomePaletteCategory::business,
     {u"暖砂商务", u"Cocoa Office"},
     {u"可可燕麦", u"Cocoa Oat"},
     {{{u"可可尘棕", u"Dusty Cocoa", "#8A6C5F"},
       {u"暖沙", u"Warm Sand", "#BFA38A"},
       {u"软燕麦", u"Soft Oatmeal", "#E0D9CF"},
       {u"深浓缩咖", u"Deep Espresso", "#544339"},
       {u"金色微光", u"Golden Glow", "#F5E9D3"}}}},
    {"artdeco-gold",
     HomePaletteCategory::warm,
     {u"轻奢艺术", u"Art Deco"},
     {u"装饰派金调", u"Deco Gold"},
     {{{u"深夜蓝", u"Midnight Navy", "#1D2A3A"},
       {u"孔雀蓝", u"Peacock", "#2F5D6D"},
       {u"古金", u"Antique Gold", "#B9975B"},
       {u"米金", u"Silk Beige", "#D8C6A1"},
       {u"乳白", u"Cameo", "#EEE4D2"}}}},
    {"monsoon-sage",
     HomePaletteCategory::morandi,
     {u"雨季灰绿", u"Monsoon Sage"},
     {u"季风鼠尾草", u"Sage Monsoon"},
     {{{u"雨巷绿", u"Monsoon Green", "#4D5E58"},
       {u"云层灰", u"Clouded Sage", "#7D8B84"},
       {u"漂流木", u"Driftwood", "#A9998A"},
       {u"湿沙米", u"Wet Sand", "#CFC2B3"},
       {u"薄雾白", u"Mist White", "#E9E2D9"}}}},
    {"executive-bordeaux",
     HomePaletteCategory::business,
     {u"商务酒红", u"Executive Bordeaux"},
     {u"行政酒窖", u"Executive Cellar"},
     {{{u"深酒红", u"Executive Bordeaux", "#3B2027"},
       {u"胡桃棕", u"Walnut", "#6D4A3F"},
       {u"雾玫灰", u"Dusty Rose", "#A07E78"},
       {u"灰杏", u"Taupe Cream", "#C4AEA1"},
       {u"象牙白", u"Ivory Linen", "#E8DDD0"}}}},
    {"rosewood-dawn",
     HomePaletteCategory::morandi,
     {u"雪境晨光", u"Winter Dawn"},
     {u"暮雪玫瑰", u"Rosewood Dawn"},
     {{{u"混凝灰蓝", u"Concrete", "#525871"},
       {u"暖钢紫灰", u"Warm Steel", "#857C91"},
       {u"玫瑰木粉", u"Rosewood", "#CD9FA0"},
       {u"蜜桃奶霜", u"Peaches & Cream", "#F2C1A3"},
       {u"晨曦杏光", u"Dawn", "#F8CCAA"}}}},
    {"cake-salon",
     HomePaletteCategory::morandi,
     {u"古典奶霜", u"Patisserie Pastel"},
     {u"奶油沙龙", u"Cake Salon"},
     {{{u"奶霜粉", u"Powder Blush", "#CFB4AB"},
       {u"香草奶酪", u"Vanilla Cream", "#D7CCAE"},
       {u"瓷雾蓝", u"Porcelain Blue", "#B2BABC"},
       {u"燕麦绸米", u"Oat Silk", "#C0AF99"},
       {u"莓茶玫瑰", u"Berry Tea Rose", "#B57873"}}}},
    {"primrose-peony",
     HomePaletteCategory::morandi,
     {u"春园柔粉", u"Garden Blush"},
     {u"樱莓月见草", u"Primrose Bloom"},
     {{{u"晨樱粉", u"Valerie Blush", "#FDE5E8"},
       {u"豆沙花瓣", u"Petal Rose", "#E7B4B9"},
       {u"山莓酒红", u"Lingonberry Wine", "#A4565C"},
       {u"月见草黄", u"Primrose", "#E8F0A2"},
       {u"苔原橄榄", u"Olive Moss", "#999D4F"}}}},
    {"parchment-sage",
     HomePaletteCategory::morandi,
     {u"纸本鼠尾草", u"Parchment Sage"},
     {u"羊皮纸茶园", u"Parchment Garden"},
     {{{u"布里奶油", u"Brie Cream", "#E5DCB1"},
       {u"羊皮纸", u"Parchment", "#DFDAC2"},
       {u"伊莉丝米灰", u"Elise Mist", "#D4D3B3"},
       {u"鼠尾草", u"Sage", "#8D926F"},
       {u"茶叶墨绿", u"Tea Leaves", "#4E5138"}}}},
    {"riviera-blush",
     HomePaletteCategory::warm,
     {u"海岸粉金", u"Riviera Pink"},
     {u"粉金海岸", u"Riviera Blush"},
     {{{u"金粉晨光", u"Gold Pink", "#F7D7CD"},
       {u"莓粉腮红", u"Berry Blush", "#D79B95"},
       {u"丝绒栗红", u"Pastel Maroon", "#984343"},
       {u"天青薄雾", u"Cherub", "#91BDC2"},
       {u"羊绒米白", u"Cashmere", "#F1E4D9"}}}},
    {"raspberry-velvet",
     HomePaletteCategory::warm,
     {u"莓果甜点", u"Berry Patisserie"},
     {u"覆盆子丝绒", u"Raspberry Velvet"},
     {{{u"丝绒酒红", u"Velvet Wine", "#690119"},
       {u"纸杯奶霜", u"Cupcake", "#C0928A"},
       {u"莓果玫红", u"Berry", "#AC2A42"},
       {u"珍珠奶白", u"Pearl", "#E3D4CC"},
       {u"玛芬焦糖", u"Muffin Caramel", "#AA6A49"}}}},
    {"dusky-lilac",
     HomePaletteCategory::cool,
     {u"丁香夜绿", u"Lilac Night"},
     {u"暮丁香", u"Dusky Lilac"},
     {{{u"暮丁香", u"Dusky Lilac", "#D7CCDB"},
       {u"女王粉", u"Queen Pink", "#E6CBD6"},
       {u"薰衣草紫", u"Lavender Purple", "#9077A0"},
       {u"罗勒烟紫", u"Basil Plum", "#6B5370"},
       {u"林地深绿", u"Rifle Green", "#3E5220"}}}},
    {"petunia-divine",
     HomePaletteCategory::cool,
     {u"花束紫调", u"Floral Violet"},
     {u"奶霜矮牵牛", u"Petunia Cream"},
     {{{u"奶杏绸光", u"Cream Silk", "#E5CBAD"},
       {u"矮牵牛紫", u"Pretty Petunia", "#DCB8E3"},
       {u"神谕淡紫", u"Divine", "#9E7E9C"},
       {u"李子华冠", u"Plum Highness", "#8B5579"},
       {u"葡萄夜影", u"Oregon Grape", "#49354F"}}}},
    {"wisteria-tea",
     HomePaletteCategory::morandi,
     {u"茶点灰紫", u"Tea Violet"},
     {u"紫藤茶会", u"Wisteria Tea"},
     {{{u"白蜡树霜", u"Ash Tree Bark", "#CFCDD8"},
       {u"燕麦卡其", u"Aldabra", "#ABA493"},
       {u"紫韵烟灰", u"Violet Vibes", "#8B8098"},
       {u"迷雾秘紫", u"Mystical Purple", "#735F82"},
       {u"雪松蓝灰", u"Cadet Blue", "#4C6663"}}}},
    {"moonbone-sage",
     HomePaletteCategory::morandi,
     {u"夜鼠尾灰粉", u"Night Sage"},
     {u"月骨暮粉", u"Moonbone Blush"},
     {{{u"粉颜霞光", u"Face Blush", "#D8B6B8"},
       {u"暮色玫瑰", u"Dusk Rose", "#B48A93"},
       {u"夜鼠尾草", u"Night Sage", "#8E9A92"},
       {u"月骨白", u"Moonbone", "#F2ECE9"},
       {u"柔灰米", u"Soft Ash", "#B9ADA3"}}}},
    {"moon-heather",
     HomePaletteCategory::cool,
     {u"夜樱暗调", u"Night Sakura"},
     {u"月下石楠", u"Moon Heather"},
     {{{u"墨夜黑", u"Back in Black", "#16131F"},
       {u"石楠粉雾", u"Mountain Heather", "#F0D9E4"},
       {u"醒酒灰粉", u"Decanting", "#C1A0AC"},
       {u"煤紫夜幕", u"Funkie Friday", "#4A3F4B"},
       {u"月景灰紫", u"Moonscape", "#806C79"}}}},
    {"sunbaked-rose",
     HomePaletteCategory::warm,
     {u"日晒陶土", u"Sunbaked Clay"},
     {u"陶园玫瑰", u"Sunbaked Rose"},
     {{{u"粉焰雾粉", u"Pink Flare", "#DAB4B4"},
       {u"烘土陶棕", u"Sunbaked Earth", "#A7685B"},
       {u"尘玫瑰", u"Dusty Rose", "#B46C72"},
       {u"干草苔绿", u"Dry Grass", "#9CA469"},
       {u"橄榄军绿", u"Olive Drab", "#848543"}}}},
    {"hydrangea-timber",
     HomePaletteCategory::warm,
     {u"花园木调", u"Garden Timber"},
     {u"绣球暮木", u"Hydrangea Timber"},
     {{{u"生皮棕", u"Rawhide", "#845D4A"},
       {u"夜蔷薇", u"Night Rose", "#B17D7B"},
       {u"绣球花束", u"Hydrangea Bouquet", "#CBA5AA"},
       {u"牛油果石", u"Avocado Stone", "#4D3C21"},
       {u"粉雾天光", u"Blush Sky", "#DDE3EE"}}}},
    {"harbor-mist",
     HomePaletteCategory::cool,
     {u"海港蓝调", u"Harbor Cool"},
     {u"深湾冷雾", u"Harbor Mist"},
     {{{u"浅潮雾蓝", u"Tidal Mist", "#A9C7CE"},
       {u"港湾灰蓝", u"Harbor Blue", "#70A1A9"},
       {u"深海墨夜", u"Abyss Ink", "#051D25"},
       {u"潮汐蓝绿", u"Tidal Teal", "#3A747D"},
       {u"深湾蓝墨", u"Deep Bay", "#0D454E"}}}},
    {"walnut-leather",
     HomePaletteCategory::business,
     {u"皮革商务", u"Leather Office"},
     {u"胡桃皮革", u"Walnut Leather"},
     {{{u"浅驼皮革", u"Soft Camel", "#C0A889"},
       {u"胡桃栗棕", u"Walnut Chestnut", "#7A4E39"},
       {u"鼠尾皮绿", u"Leather Sage", "#536D5F"},
       {u"石墨深绿", u"Graphite Moss", "#363F37"},
       {u"深林墨黑", u"Forest Ink", "#1F2B27"}}}},
    {"cocoa-ledger",
     HomePaletteCategory::business,
     {u"可可账册", u"Cocoa Ledger"},
     {u"焦糖橄榄", u"Caramel Olive"},
     {{{u"浓可可", u"Deep Cocoa", "#442D1C"},
       {u"酒桶栗棕", u"Cask Brown", "#743014"},
       {u"焦糖木棕", u"Caramel Wood", "#84592B"},
       {u"橄榄卡其", u"Olive Khaki", "#9D9167"},
       {u"黄油奶霜", u"Butter Cream", "#E8D1A7"}}}},
    {"retro-riviera",
     HomePaletteCategory::cool,
     {u"海岸撞色", u"Coastal Contrast"},
     {u"海边复古", u"Retro Riviera"},
     {{{u"沙金暖岩", u"Sandstone Gold", "#D8BA98"},
       {u"波尔多红", u"Bordeaux", "#7F0303"},
       {u"贝壳象牙", u"Shell Ivory", "#EFE8DF"},
       {u"浅湾雾蓝", u"Coastal Mist", "#96C0CE"},
       {u"深海松石", u"Deep Teal", "#0F414A"}}}},
    {"garden-veil",
     HomePaletteCategory::morandi,
     {u"花束柔雾", u"Floral Mist"},
     {u"花园晨雾", u"Garden Veil"},
     {{{u"深鼠尾草", u"Deep Sage", "#5F6757"},
       {u"浅灰绿", u"Soft Sage", "#B7BCAF"},
       {u"裸粉羊绒", u"Nude Cashmere", "#D8C1B4"},
       {u"花瓣晨雾", u"Petal Mist", "#EED9D7"},
       {u"奶雾白", u"Cream Veil", "#F2ECE6"}}}},
};

// Indexed by the number of the category, so the order must follow that of the HomePaletteCategory
// values: 0 gives "Soft Morandi", 1 "Urban Business", 2 "Amber Warmth" and 3 "Dusky Cools".
// Reordering or extending the enumeration means doing the same here, as the compiler does not
// notice a mismatch.
constexpr BuiltInText kCategoryTitles[] = {
    {u"柔雾莫兰迪", u"Soft Morandi"},
    {u"都会商务", u"Urban Business"},
    {u"琥珀暖调", u"Amber Warmth"},
    {u"暮色冷调", u"Dusky Cools"},
};

// Picks one language for the whole palette, so its style, title and colour names agree. The texts
// are fixed at this moment: a palette made before the language changes keeps its old texts, and
// the caller has to ask for the list again after AppLanguage::changed.
HomeRecommendedPaletteTemplate resolved(const Row& row, const AppLanguage& language) {
    // Filled by position, with the swatches left empty for the loop below. The id is plain ASCII,
    // so Latin-1 is enough, whereas the other texts need the two-language lookup.
    HomeRecommendedPaletteTemplate palette{
        QString::fromLatin1(row.id), row.category, row.style.in(language), row.title.in(language), {}};
    // Keeps the order of the row, so the first colour of the table is the first swatch of the
    // palette.
    for (const BuiltInSwatch& swatch : row.swatches) {
        palette.swatches.append(swatch.in(language));
    }
    return palette;
}

} // namespace

// Gives the 43 palettes in table order, categories mixed as they stand there. The list is built
// anew on each call, so a caller that needs it repeatedly in one pass does better to keep the
// result.
QList<HomeRecommendedPaletteTemplate> all(const AppLanguage& language) {
    QList<HomeRecommendedPaletteTemplate> palettes;
    for (const Row& row : kRows) {
        palettes.append(resolved(row, language));
    }
    return palettes;
}

// Filters the rows in table order, which makes that order the display order. For cool the result
// holds seven palettes, from "lotus-night" and "maastricht-porcelain" to "retro-riviera"; a
// category without rows gives an empty list.
QList<HomeRecommendedPaletteTemplate> inCategory(HomePaletteCategory category, const AppLanguage& language) {
    QList<HomeRecommendedPaletteTemplate> palettes;
    for (const Row& row : kRows) {
        // Checked before resolving, so texts are looked up only for the palettes that are
        // returned.
        if (row.category == category) {
            palettes.append(resolved(row, language));
        }
    }
    return palettes;
}

// The heading of a whole category, as opposed to the style and title that each palette carries
// itself.
QString categoryTitle(HomePaletteCategory category, const AppLanguage& language) {
    // The index is not checked against the table, so the category must be one of the values that
    // have a title here; a new value needs its title before it is passed in.
    return kCategoryTitles[static_cast<int>(category)].in(language);
}

// Equals the size of inCategory for the same category, but without building palettes or needing a
// language. The rows give 12 for morandi, 13 for business, 11 for warm and 7 for cool.
int categoryCount(HomePaletteCategory category) {
    // count_if returns a signed type that can be wider than int; the cast makes the narrowing
    // explicit, and the table is far too small to overflow it.
    return int(std::count_if(std::begin(kRows), std::end(kRows),
                             [category](const Row& row) { return row.category == category; }));
}

// The id of the palette that inCategory would list first, found without resolving texts. For
// business it is "cadet-blue-gray", the sixth row, since the five before it are morandi or warm.
// Moving rows can therefore change which palette a category starts with.
std::optional<QString> firstID(HomePaletteCategory category) {
    for (const Row& row : kRows) {
        if (row.category == category) {
            return QString::fromLatin1(row.id);
        }
    }
    // Reached only when no row has the category, so callers have to allow for a missing id.
    return std::nullopt;
}

// Chooses the palette to show large from the list given, not from the whole table. A focused id
// wins if it is in that list; otherwise the first palette stands in. With the cool list,
// "harbor-mist" gives that palette, while "rose-wine", which is warm, gives "lotus-night".
std::optional<HomeRecommendedPaletteTemplate> featured(const QList<HomeRecommendedPaletteTemplate>& shown,
                                                       const std::optional<QString>& focusedID) {
    // An id that is not found is no error: the loop ends and the choice falls to the first
    // palette, so a focus left over from another category needs no clearing first.
    if (focusedID) {
        for (const HomeRecommendedPaletteTemplate& palette : shown) {
            if (palette.id == *focusedID) {
                return palette;
            }
        }
    }
    // first() requires a list with at least one element, so the empty list has to be handled
    // before it.
    if (shown.isEmpty()) {
        return std::nullopt;
    }
    return shown.first();
}

// The palettes beside the large one, in their original order. Both functions must get the same
// list and focused id, or a palette could appear twice or not at all. With the seven cool palettes
// and the focus on "harbor-mist", six remain, and "lotus-night" leads them.
QList<HomeRecommendedPaletteTemplate> secondary(const QList<HomeRecommendedPaletteTemplate>& shown,
                                                const std::optional<QString>& focusedID) {
    const std::optional<HomeRecommendedPaletteTemplate> large = featured(shown, focusedID);
    // featured gives nothing only for an empty list, so returning the list as it is means
    // returning an empty one.
    if (!large) {
        return shown;
    }
    QList<HomeRecommendedPaletteTemplate> rest;
    for (const HomeRecommendedPaletteTemplate& palette : shown) {
        // Compares ids because featured returns a copy, which cannot be matched by address. A list
        // with a single palette leaves nothing here, and the result is empty.
        if (palette.id != large->id) {
            rest.append(palette);
        }
    }
    return rest;
}

} // namespace qb::builtinpalettes
