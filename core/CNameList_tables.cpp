// The texts of the ten name tables. Stored problems keep indices into these tables, so an entry
// may be reworded only where every sentence that uses it still reads well, and never moved,
// added or removed: the counts checked below are part of the problem-file format. The file
// format ends a string at '#', so no entry may contain one.

#include "core/CNameList.h"

#include <iterator>

namespace marovin {

namespace c_name_list_tables {
// Laid out by hand so that the parts of the men's and women's tables start on their own lines.
// clang-format off
static constexpr const char* kBanks[] = {
    "Harrow Point Savings Bank", "Ashgrove National Bank", "Bellmont Trust Company",
    "Corvallen Savings Bank", "Dunmore County Bank", "Eastbrook Federal Savings",
    "Fairhaven Trust Company", "Glenmorrow State Bank", "Halden Savings and Loan",
    "Ironvale National Bank", "Juniper Ridge Bank and Trust", "Kestrel Valley Savings Bank",
    "Larchmont Trust Company", "Millbury Cooperative Bank", "Northgate National Bank",
    "Oakhurst Savings Bank", "Pembrook Bank and Trust", "Quarry Hill State Bank",
    "Redfern Savings Bank", "Silverpine Trust Company", "Thornfield National Bank",
    "Umberland Savings Bank", "Vantor County Bank", "Westmarch Trust Company", "Yarrow Valley Bank",
    "Amberton Savings Bank", "Blue Heron Bank and Trust", "Caldwell Mutual Savings Bank",
    "Driftwood Harbor Bank", "Emberly Trust Company", "Foxmoor National Bank",
    "Granite Peak Savings Bank", "Harrowgate Bank and Trust", "Inglenook Savings Bank",
    "Jasperwood State Bank", "Kingsferry Trust Company", "Lakemont National Bank",
    "Meridale Savings Bank", "Norcastle Bank and Trust", "Orchard Lane Savings Bank",
    "Pinecrest Trust Company", "Quillon State Bank", "Riverbend National Bank",
    "Stonemark Savings Bank", "Tallowbrook Trust Company", "Upland Farmers Bank",
    "Verdana Savings Bank", "Wexley National Bank", "Yellowfield State Bank",
    "Altamar Trust Company", "Brackenridge Savings Bank", "Copperfield National Bank",
    "Deerwood Bank and Trust", "Elmstead Savings Bank", "Fernhill Trust Company",
    "Goldhaven National Bank", "Highmoor Savings Bank", "Kellerman State Bank",
    "Lindenfield Trust Company", "Marlowe Savings Bank", "Nettlebury National Bank",
    "Oxbridge Bank and Trust", "Pelham Cross Savings Bank", "Ravensworth Trust Company",
    "Saltmarsh Savings Bank", "Tidewell National Bank", "Underhill Savings Bank",
    "Valecrest Bank and Trust", "Whitcombe Trust Company", "Ardmore Bay Savings Bank",
    "Birchfield National Bank", "Cobalt Ridge State Bank", "Dovecote Savings Bank",
    "Eversley Trust Company", "Fallowmere Farmers Bank", "Greystone National Bank",
    "Hollins Creek Savings Bank", "Ironbridge Trust Company", "Kittering Savings Bank",
    "Lowther National Bank", "Moorcroft Bank and Trust", "Northwind Savings Bank",
    "Ormsby Trust Company", "Pratley State Bank", "Radnor Springs Savings Bank",
    "Sable Creek National Bank", "Trelawney Trust Company", "Vesper Savings Bank",
    "Woodruff County Bank", "Alderbrook Mutual Savings Bank", "Bramblewood Trust Company",
    "Crestholm National Bank", "Dunlevy Savings and Loan",
};
// The literal count stops the build when an entry is added or dropped. Draws scale by the table's
// size, so changing the count would change which bank a stored seed picks: with 93 entries Rnd() =
// 0.5 gives index 46, with 94 entries it gives 47. This table is checked a second time below
// against CNameList::kBankCount.
static_assert(std::size(kBanks) == 93);

// Banks, corporations and utilities are separate tables drawn by separate calls, so the same index
// in two of them need not belong together; their counts also differ (93, 141, 140).
static constexpr const char* kCorps[] = {
    "Brightwater Instruments Inc.", "Ashgrove Plastics Corporation",
    "Bellmont Tool and Die Company", "Corvallen Foods Inc.", "Dunmore Textile Mills Inc.",
    "Eastbrook Chemical Company", "Fairhaven Electronics Corp.", "Glenmorrow Paper Company",
    "Halden Steel Corporation", "Ironvale Mining Company", "Juniper Ridge Software Inc.",
    "Kestrel Aviation Corp.", "Larchmont Furniture Company", "Millbury Glassworks Inc.",
    "Northgate Freight Lines Inc.", "Oakhurst Pharmaceuticals Inc.", "Pembrook Publishing Company",
    "Quarry Hill Cement Corp.", "Redfern Motor Parts Inc.", "Silverpine Lumber Company",
    "Thornfield Appliance Corp.", "Umberland Dairy Products Inc.", "Vantor Semiconductor Corp.",
    "Westmarch Shipping Company", "Yarrow Valley Canning Company", "Zephyrline Bicycle Works Inc.",
    "Amberton Optical Corp.", "Blue Heron Outfitters Inc.", "Caldwell and Pryce Manufacturing Inc.",
    "Driftwood Marine Engines Inc.", "Emberly Candle Company", "Foxmoor Sporting Goods Inc.",
    "Granite Peak Construction Co.", "Harrowgate Industries Inc.", "Inglenook Home Products Inc.",
    "Jasperwood Cabinet Company", "Kingsferry Brewing Company", "Lakemont Data Systems Inc.",
    "Meridale Medical Devices Corp.", "Norcastle Rubber Company", "Orchard Lane Bakeries Inc.",
    "Pinecrest Packaging Corp.", "Quillon Office Supply Inc.", "Riverbend Power Tools Inc.",
    "Stonemark Building Supply Inc.", "Tallowbrook Soap Company", "Upland Seed and Feed Inc.",
    "Verdana Garden Products Inc.", "Wexley Electric Motor Corp.", "Yellowfield Grain Corporation",
    "Altamar Telecom Inc.", "Brackenridge Ceramics Inc.", "Copperfield Wire and Cable Co.",
    "Deerwood Outdoor Products Inc.", "Elmstead Precision Gear Corp.", "Fernhill Cosmetics Inc.",
    "Goldhaven Jewelry Company", "Highmoor Trucking Inc.", "Ivanhall Robotics Corp.",
    "Kellerman Fasteners Inc.", "Lindenfield Pottery Company", "Marlowe Audio Systems Inc.",
    "Nettlebury Printing Company", "Oxbridge Testing Laboratories Inc.",
    "Pelham Cross Hardware Inc.", "Ravensworth Apparel Corp.", "Saltmarsh Seafood Company",
    "Tidewell Pumps and Valves Inc.", "Underhill Toy Company", "Valecrest Vineyards Inc.",
    "Whitcombe Engineering Corp.", "Ardmore Bay Boatworks Inc.", "Birchfield Paint Company",
    "Cobalt Ridge Mining Corp.", "Dovecote Greeting Cards Inc.", "Eversley Lighting Corp.",
    "Fallowmere Farms Inc.", "Greystone Quarries Inc.", "Hollins and Marsh Foundry Co.",
    "Ironbridge Fabrication Inc.", "Kittering Musical Instruments Inc.",
    "Lowther Cold Storage Corp.", "Moorcroft Leather Goods Inc.", "Northwind Solar Panels Inc.",
    "Ormsby Scientific Corp.", "Pratley Roofing Materials Inc.", "Radnor Springs Bottling Company",
    "Sable Creek Timber Corp.", "Trelawney Carpet Mills Inc.", "Vesper Biotech Corp.",
    "Woodruff Kitchenware Inc.", "Alderbrook Footwear Company", "Bramblewood Jam Company",
    "Crestholm Aerospace Corp.", "Dunlevy Heating and Cooling Inc.", "Elderberry Lane Foods Inc.",
    "Falconer Security Systems Inc.", "Glasswing Networks Inc.", "Hartwell Batteries Corp.",
    "Istria Imports Inc.", "Kilburn Railcar Company", "Lantern Hill Candies Inc.",
    "Mossgiel Woolens Company", "Newhaven Tire and Rubber Corp.", "Oldmere Brickworks Inc.",
    "Pennick Medical Supply Inc.", "Rookwood Machine Tools Corp.", "Stillmeadow Filtration Inc.",
    "Torvald Fishing Tackle Inc.", "Varrow Industrial Chemicals Corp.", "Winterbourne Ski Company",
    "Ashcombe Hotels Inc.", "Broadleaf Tea Company", "Carradine Film Labs Inc.",
    "Draycott Elevator Company", "Elmhollow Greenhouses Inc.", "Fenwick Fibers Corporation",
    "Gallantry Pet Foods Inc.", "Holmfirth Clockworks Inc.", "Jessop Valve Company",
    "Kelverton Home Builders Inc.", "Lyndhurst Medical Labs Inc.", "Maplewick Syrup Company",
    "Netherby Drilling Corp.", "Orrin Creek Cannery Inc.", "Pottersby Tile Works Inc.",
    "Quenby Marine Insurance Co.", "Rushmere Textiles Corp.", "Summerlea Ice Cream Company",
    "Tamworth Valley Mills Inc.", "Vickery Engine Works Inc.", "Wainfleet Grocers Inc.",
    "Yelverton Airfreight Corp.", "Ambleside Outdoor Gear Inc.", "Bexley Controls Corporation",
    "Clearbrook Water Products Inc.", "Dunstable Auto Glass Inc.", "Evenwood Sawmills Inc.",
    "Foxley Beverage Company", "Gildersleeve Pen Company", "Heathmoor Seating Company",
};
// The corporation count of 141 is checked again below against CNameList::kCorpCount, so this
// number and the header constant must change together.
static_assert(std::size(kCorps) == 141);

// Entries 0-31 carry a surname; from entry 32 on, given names alone.
static constexpr const char* kFemales[] = {
    "Mary Lawson", "Susan Whitford", "Linda Carrow", "Karen Abbott", "Nancy Pryor",
    "Betty Halstead", "Helen Drury", "Sandra Kimura", "Donna Castillo", "Carol Fenner",
    "Ruth Ambler", "Sharon Quist", "Michelle Dorsey", "Laura Penrose", "Sarah Tillman",
    "Kimberly Osgood", "Deborah Vance", "Jessica Marquez", "Cynthia Holt", "Angela Brisbane",
    "Melissa Trent", "Brenda Hargrove", "Amy Lindell", "Anna Kowalski", "Rebecca Sloane",
    "Virginia Pell", "Kathleen Moyer", "Pamela Rhys", "Martha Quinlan", "Debra Saltzman",
    "Amanda Forde", "Stephanie Acheson",
    "Alice", "Barbara", "Carla", "Diane", "Ellen", "Fiona", "Grace", "Hannah", "Irene", "Julia",
    "Kate", "Lisa", "Megan", "Nora", "Olivia", "Paula", "Rachel", "Sally", "Tina", "Ursula", "Vera",
    "Wendy", "Yvonne", "Zoe", "Amy", "Beth", "Clara", "Dora", "Emma", "Faye", "Gail", "Holly",
    "Ida", "Jane", "Kelly", "Lucy", "Molly", "Nina", "Opal", "Peggy", "Rita", "Sue", "Tara", "Una",
    "Val", "Wanda", "Anne", "Brenda", "Cathy", "Donna", "Eva", "Flora", "Gloria", "Heidi", "Iris",
    "Joan", "Laura", "Maria", "Nancy", "Pam", "Rose", "Sarah", "Terri", "Vicky", "Abby", "Bonnie",
    "Connie", "Daisy", "Edith", "Freda", "Gwen", "Hazel",
};
// 104 entries are the 32 with a surname plus 72 given names. NewFemaleIdx draws over the whole
// table, so a draw lands among the entries with a surname with chance 32/104, about 31 percent;
// Rnd() = 0.5 gives 52.0, index 52, a given name alone.
static_assert(std::size(kFemales) == 104);

// The four item tables have no count constant in CNameList, so the literal assertions after them
// are the only check on their lengths. An index drawn by NewItemIdx must be read back with Item,
// not with one of the sized item getters.
static constexpr const char* kItems[] = {
    "mountain bike", "television set", "C.D.player", "exercise bike", "sofa set",
    "antique lamp set", "chandelier", "painting", "personal computer", "cruise ticket", "moped",
    "lawn tractor", "snow blower",
};
// With 13 entries the draw runs from 0 to 12: Rnd() = 0.99 gives 12.87, so index 12, the last
// entry.
static_assert(std::size(kItems) == 13);

// Large items come from a table of their own, drawn by NewItemLargeIdx and read by ItemLarge;
// mixing an index from another item table with this getter either picks an unrelated entry or,
// from index 6 on, trips the bounds message.
static constexpr const char* kItemsLarge[] = {
    "Valmont sedan", "yacht", "RV", "Ferrano sports car", "Castellan limousine", "house",
};
// Six entries: Rnd() = 0.5 gives 3.0, index 3; any draw of 0.8333 or more lands on index 5.
static_assert(std::size(kItemsLarge) == 6);

// The medium item table is sized and read independently of the small and large tables, so the same
// thing may appear in more than one item table at different indices.
static constexpr const char* kItemsMedium[] = {
    "personal computer", "piano", "camping trailer", "cruise tickets to the Caribbean",
    "motorcycle", "lawn tractor", "big screen TV", "surround sound stereo",
};
// Eight entries give draws from 0 to 7; Rnd() = 0.3 gives 2.4, index 2.
static_assert(std::size(kItemsMedium) == 8);

// The small item table is the largest of the four item tables; an index drawn for it may exceed
// the sizes of the others, so reading it through Item, ItemLarge or ItemMedium can fall out of
// bounds.
static constexpr const char* kItemsSmall[] = {
    "camping equipment", "guitar", "video camera", "camera", "mountain bike", "television set",
    "CD player", "exercise equipment", "sofa set", "antique lamp set", "chandelier",
    "cruise ticket to Bermuda", "laser printer", "color scanner", "fax machine", "snow tractor",
};
// 16 entries: Rnd() = 0.75 gives 12.0, index 12; the largest possible draw is 15.
static_assert(std::size(kItemsSmall) == 16);

// Entries 1-19 carry a surname; entry 0 and entries 20 on are given names alone.
static constexpr const char* kMales[] = {
    "Albert",
    "Frank Oliver", "David Ramsey", "Arthur Benning", "Joseph Kettering", "Samuel Whitmore",
    "Richard Ellery", "Henry Lockwood", "Thomas Greer", "Martin Halloway", "Edward Pascoe",
    "George Winslow", "Charles Tiernan", "Anthony Russo", "Nathan Colfax", "Raymond Duquesne",
    "Philip Marchand", "Lewis Orton", "Matthew Kirkland", "Daniel Pritchard",
    "Bill", "Carl", "Dennis", "Eric", "Fred", "Gary", "Harold", "Ian", "Jack", "Keith", "Larry",
    "Mike", "Neil", "Oscar", "Pete", "Quentin", "Ray", "Steve", "Tom", "Victor", "Walter", "Adam",
    "Brian", "Craig", "Doug", "Ed", "Frank", "Greg", "Hank", "Ivan", "Jim", "Ken", "Leo", "Mark",
    "Ned", "Otto", "Paul", "Ralph", "Sam", "Ted", "Vince", "Wayne", "Andy", "Ben", "Chris", "Don",
    "Evan", "Felix", "Glen", "Hugo", "Jeff", "Kurt", "Luke", "Max", "Nick", "Owen", "Phil", "Roger",
    "Scott", "Tony", "Wes", "Alan", "Bruce", "Colin", "Dave", "Earl", "Gus",
};
static_assert(std::size(kMales) == 87);

// The utility table, drawn by NewMuniIdx and read by Muni; its index range is 0 to 139.
static constexpr const char* kMunis[] = {
    "Cedar Hollow Municipal Light Board", "Harrow Point Water District",
    "Ashgrove Municipal Power Authority", "Bellmont Gas Board", "Corvallen Public Utility District",
    "Dunmore Light and Power Commission", "Eastbrook Water and Sewer Board",
    "Fairhaven Municipal Utilities", "Glenmorrow Electric Light Department",
    "Halden Power and Water Board", "Ironvale Natural Gas Authority", "Juniper Ridge Utility Board",
    "Kestrel Valley Water Works", "Larchmont Municipal Electric District",
    "Millbury Municipal Light Board", "Northgate Water District",
    "Oakhurst Municipal Power Authority", "Pembrook Gas Board",
    "Quarry Hill Public Utility District", "Redfern Light and Power Commission",
    "Silverpine Water and Sewer Board", "Thornfield Municipal Utilities",
    "Umberland Electric Light Department", "Vantor Power and Water Board",
    "Westmarch Natural Gas Authority", "Yarrow Valley Utility Board", "Amberton Water Works",
    "Blue Heron Municipal Electric District", "Caldwell Municipal Light Board",
    "Driftwood Water District", "Emberly Municipal Power Authority", "Foxmoor Gas Board",
    "Granite Peak Public Utility District", "Harrowgate Light and Power Commission",
    "Inglenook Water and Sewer Board", "Jasperwood Municipal Utilities",
    "Kingsferry Electric Light Department", "Lakemont Power and Water Board",
    "Meridale Natural Gas Authority", "Norcastle Utility Board", "Orchard Lane Water Works",
    "Pinecrest Municipal Electric District", "Quillon Municipal Light Board",
    "Riverbend Water District", "Stonemark Municipal Power Authority", "Tallowbrook Gas Board",
    "Upland Public Utility District", "Verdana Light and Power Commission",
    "Wexley Water and Sewer Board", "Yellowfield Municipal Utilities",
    "Altamar Electric Light Department", "Brackenridge Power and Water Board",
    "Copperfield Natural Gas Authority", "Deerwood Utility Board", "Elmstead Water Works",
    "Fernhill Municipal Electric District", "Goldhaven Municipal Light Board",
    "Highmoor Water District", "Kellerman Municipal Power Authority", "Lindenfield Gas Board",
    "Marlowe Public Utility District", "Nettlebury Light and Power Commission",
    "Oxbridge Water and Sewer Board", "Pelham Cross Municipal Utilities",
    "Ravensworth Electric Light Department", "Saltmarsh Power and Water Board",
    "Tidewell Natural Gas Authority", "Underhill Utility Board", "Valecrest Water Works",
    "Whitcombe Municipal Electric District", "Ardmore Bay Municipal Light Board",
    "Birchfield Water District", "Cobalt Ridge Municipal Power Authority", "Dovecote Gas Board",
    "Eversley Public Utility District", "Fallowmere Light and Power Commission",
    "Greystone Water and Sewer Board", "Hollins Creek Municipal Utilities",
    "Ironbridge Electric Light Department", "Kittering Power and Water Board",
    "Lowther Natural Gas Authority", "Moorcroft Utility Board", "Northwind Water Works",
    "Ormsby Municipal Electric District", "Pratley Municipal Light Board",
    "Radnor Springs Water District", "Sable Creek Municipal Power Authority", "Trelawney Gas Board",
    "Vesper Public Utility District", "Woodruff Light and Power Commission",
    "Alderbrook Water and Sewer Board", "Bramblewood Municipal Utilities",
    "Crestholm Electric Light Department", "Dunlevy Power and Water Board",
    "Elderberry Natural Gas Authority", "Falconer Utility Board", "Glasswing Water Works",
    "Hartwell Municipal Electric District", "Istria Municipal Light Board",
    "Kilburn Water District", "Lantern Hill Municipal Power Authority", "Mossgiel Gas Board",
    "Newhaven Public Utility District", "Oldmere Light and Power Commission",
    "Pennick Water and Sewer Board", "Rookwood Municipal Utilities",
    "Stillmeadow Electric Light Department", "Torvald Power and Water Board",
    "Varrow Natural Gas Authority", "Winterbourne Utility Board", "Ashcombe Water Works",
    "Broadleaf Municipal Electric District", "Carradine Municipal Light Board",
    "Draycott Water District", "Elmhollow Municipal Power Authority", "Fenwick Gas Board",
    "Gallantry Public Utility District", "Holmfirth Light and Power Commission",
    "Jessop Water and Sewer Board", "Kelverton Municipal Utilities",
    "Lyndhurst Electric Light Department", "Maplewick Power and Water Board",
    "Netherby Natural Gas Authority", "Orrin Creek Utility Board", "Pottersby Water Works",
    "Quenby Municipal Electric District", "Rushmere Municipal Light Board",
    "Summerlea Water District", "Tamworth Valley Municipal Power Authority", "Vickery Gas Board",
    "Wainfleet Public Utility District", "Yelverton Light and Power Commission",
    "Ambleside Water and Sewer Board", "Bexley Municipal Utilities",
    "Clearbrook Electric Light Department", "Dunstable Power and Water Board",
    "Evenwood Natural Gas Authority", "Foxley Utility Board", "Gildersleeve Water Works",
    "Heathmoor Municipal Electric District",
};
// 140 is checked again below against CNameList::kMuniCount; Rnd() = 0.5 gives index 70.
static_assert(std::size(kMunis) == 140);

// A few persons carry a middle name or initial, and one goes by a single name.
static constexpr const char* kNames[] = {
    "Jane Miller", "Robert Haskell", "Maria Delgado", "Thomas Brandt", "Susan Okafor",
    "Peter Lindqvist", "Linda Carver", "Daniel Mercer", "Karen Whitlow", "Michael Ferro",
    "Angela Dunmore", "Steven Pruitt", "Laura Banfield", "Gregory Tallis", "Nancy Odell",
    "Brian Kessler", "Helen Marchetti", "Kevin Ashworth", "Diane Rourke", "Paul Vandermeer",
    "Carol Hendry", "Mark Ostrowski", "Janet Fairbanks", "Frank Delacroix", "Ruth Calloway",
    "George Pembridge", "Alice Nakamura", "Edward Stroud", "Rita Solano", "Walter Brisco",
    "Joan Whitcombe", "Henry Castellano", "Emily Thorsen", "Raymond Quill", "Sandra Holloway",
    "Arthur Penning", "Gloria Ibarra", "Dennis McAllister", "Judith Farrow", "Samuel Okonkwo",
    "Irene Balfour", "Victor Lansky", "Martha Greaves", "Louis Bertrand", "Dorothy Kimball",
    "Russell Drummond", "Beverly Nance", "Howard Lyle", "Cynthia Moravec", "Eugene Tolliver",
    "Patricia Sandoval", "Ronald Whitaker", "Theresa Bloom", "Harold Fenwick", "Brenda Kowalczyk",
    "Philip Ashby", "Marilyn Soto", "Lawrence Ridley", "Joyce Abernathy", "Carl Westergaard",
    "Evelyn Ortega", "Roger Haverford", "Frances Lowell", "Jerome Tate", "Shirley Dunlap",
    "Norman Eckert", "Phyllis Garner", "Stanley Rudd", "Lois Pennington", "Ralph Kendrick",
    "Vivian Chu", "Douglas Harlan", "Marjorie Finch", "Albert Sorensen", "Elaine Petrakis",
    "Gordon Maitland", "Rosa Villanueva", "Leonard Crowe", "Denise Fairweather", "Clifford Yates",
    "Theodore Ambrose", "Wanda Szabo", "Bernard Hollis", "Lucille Grant", "Vincent Moreau",
    "Harriet Lang", "Jeffrey Okamoto", "Sylvia Brooks", "Curtis Faulkner", "Naomi Weiss",
    "Marcus Delaney", "Ingrid Halvorsen", "Jonathan Reyes", "Priya Raman", "Oscar Lindgren",
    "Yvonne Mabry", "Trevor Ashcombe", "Colleen Dwyer", "Wesley Carrow", "Annette Fournier",
    "Glenn Hartley", "Tamara Volkov", "Neil Prescott", "Rebecca Stanhope", "Alan Kirby",
    "Lorraine Becket", "Felix Navarro", "Miriam Goldfarb", "Dwight Hammond", "Esther Kaplan",
    "Franklin Oduya", "Bonnie Tremaine", "Leon Zielinski", "Claire Montague", "Isaac Bellamy",
    "Hilda Forsyth", "Julian Serrano", "Agnes Mulligan", "Calvin Rhodes", "Nora Fitzhugh",
    "Warren Lockhart", "Estelle Durand", "Hugo Brandvold", "Kathleen Marsh", "Preston Wylie",
    "Gwen Arbogast", "Milton Sayre", "Regina Costa", "Lyle Thornbury", "Doris Eberhardt",
    "Ellen Vasquez", "Curtis Wong", "Margaret Oyelaran", "Simon Fairleigh", "Teresa Lindholm",
    "Oliver Grange", "Bianca Moretti", "Harvey Pollard", "Joanna Kerrigan", "Roland Pike",
    "John Q. Harwood", "Mary Ellen Patterson", "William T. Sutter", "Anne Marie Coburn",
    "Charles R. Dempsey", "Fitzroy",
};
} // namespace c_name_list_tables
// Unlike the other literal checks, this one sits outside the table namespace, so it needs the
// qualified name. 146 entries give draws from 0 to 145, the widest range of any table.
static_assert(std::size(c_name_list_tables::kNames) == 146);
// clang-format on

static_assert(std::size(c_name_list_tables::kNames) == CNameList::kNameCount);
// Each assertion here ties a table to the header constant that bounds the indices a stored problem
// may hold. A changed length fails both the literal check above and this one, so the header
// constants cannot drift from the tables. Only six tables have such a constant; the item tables
// are pinned by their literal checks alone.
static_assert(std::size(c_name_list_tables::kCorps) == CNameList::kCorpCount);
static_assert(std::size(c_name_list_tables::kBanks) == CNameList::kBankCount);
static_assert(std::size(c_name_list_tables::kMunis) == CNameList::kMuniCount);
static_assert(std::size(c_name_list_tables::kMales) == CNameList::kMaleCount);
static_assert(std::size(c_name_list_tables::kFemales) == CNameList::kFemaleCount);

namespace c_name_list_tables {
namespace {

// N is deduced from the array reference, so the whole array is copied with no separate length to
// keep in step; passing a pointer instead of an array would not compile.
template <std::size_t N> void Fill(std::vector<std::string>& table, const char* const (&texts)[N]) {
    // assign replaces any earlier contents instead of appending, so an InitArr function called a
    // second time leaves the same entries and the same count rather than a doubled table. Each
    // const char* becomes its own std::string in the vector. References previously returned by the
    // getters into that table become invalid.
    table.assign(std::begin(texts), std::end(texts));
}

} // namespace
} // namespace c_name_list_tables

// Each InitArr function fills only its own vector, so the order in which the constructor calls
// them has no effect on any table or on any index drawn later.
void CNameList::InitArrBanks() {
    c_name_list_tables::Fill(m_Banks, c_name_list_tables::kBanks);
}
void CNameList::InitArrCorps() {
    c_name_list_tables::Fill(m_Corps, c_name_list_tables::kCorps);
}
// Fills the women's table in the layout described above, so indices 0 to 31 read as full names and
// the rest as given names.
void CNameList::InitArrFemales() {
    c_name_list_tables::Fill(m_Females, c_name_list_tables::kFemales);
}
// Fills the general item table, 13 entries, read back by Item.
void CNameList::InitArrItems() {
    c_name_list_tables::Fill(m_Items, c_name_list_tables::kItems);
}
void CNameList::InitArrItemsLarge() {
    c_name_list_tables::Fill(m_ItemsLarge, c_name_list_tables::kItemsLarge);
}
void CNameList::InitArrItemsMedium() {
    c_name_list_tables::Fill(m_ItemsMedium, c_name_list_tables::kItemsMedium);
}
void CNameList::InitArrItemsSmall() {
    c_name_list_tables::Fill(m_ItemsSmall, c_name_list_tables::kItemsSmall);
}
// Fills the men's table, 87 entries; index 0 and the entries from 20 on are given names alone, as
// laid out above.
void CNameList::InitArrMales() {
    c_name_list_tables::Fill(m_Males, c_name_list_tables::kMales);
}
// The getter for this table is Muni and its draw NewMuniIdx, while this function and the array go
// by other names; all four refer to the same vector.
void CNameList::InitArrMunicipal() {
    c_name_list_tables::Fill(m_Munis, c_name_list_tables::kMunis);
}
// Fills the persons table, 146 entries, the one NewNameIdx and Name use; a few entries carry a
// middle name or initial and one is a single name, so wording built around an entry cannot rely on
// it having two words.
void CNameList::InitArrNames() {
    c_name_list_tables::Fill(m_Names, c_name_list_tables::kNames);
}

} // namespace marovin
