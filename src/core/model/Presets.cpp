#include "core/model/Presets.h"

#include <cstddef>

namespace kavrel {

const std::array<LensMaterialPreset, 21> LensMaterialPresets = {{
    {1185, "2350", "1.06"},   // polystyrene
    {1186, "2744", "1.18"},   // acrylic
    {1187, "2467", "1.28"},   // ULTEM
    {1188, "11420", "3.95"},  // sapphire
    {1189, "2620", "1.17"},   // AY103
    {1190, "2600", "1.19"},   // CS2340
    {1191, "2439", "1.44"},   // polyimide
    {1192, "2604", "1.30"},   // PEEK
    {1193, "2280", "1.0"},    // MDEP
    {1194, "2300", "1.2"},    // epoxy
    {1195, "1500", "1"},      // PET
    {1196, "1200", "1"},      // UPE
    {1197, "2730", "1.18"},   // acrylic
    {1174, "1500", "1.0"},    // water 25 degC
    {1406, "3450", "1.8"},    // fused silica
    {1407, "2950", "1.1"},    // HSC100
    {1408, "2355", "0.56"},   // micro-balloon
    {1409, "3320", "7.3"},    // tin
    {1410, "4000", "3"},      // Portland cement
    {1421, "2925", "1.3"},    // PBI 20 degC
    {1422, "2890", "1.3"},    // PBI 100 degC
}};

const std::array<TestMaterialPreset, 26> TestMaterialPresets = {{
    {1198, "5920", "3200", "7.8"},    // iron (steel)
    {1199, "4700", "2260", "8.9"},    // copper
    {1200, "4600", "2500", "7.2"},    // cast iron
    {1201, "6320", "3130", "2.7"},    // aluminium
    {1202, "2410", "1060", "1.19"},   // PVC
    {1203, "2280", "1100", "0.92"},   // polyethylene
    {1204, "1960", "690", "11.34"},   // lead
    {1205, "9000", "5500", "3.6"},    // aluminium oxide
    {1206, "3240", "1200", "19.3"},   // gold
    {1207, "1500", "1200", "0.98"},   // rubber
    {1208, "6800", "4000", "11"},     // carbide
    {1209, "3980", "1670", "21.4"},   // platinum
    {1210, "3600", "1590", "10.5"},   // silver
    {1211, "5640", "3280", "2.32"},   // Pyrex glass
    {1212, "2620", "1070", "1.11"},   // nylon
    {1213, "2350", "1100", "0.92"},   // polystyrene
    {1214, "4430", "2120", "8.1"},    // brass
    {1215, "4300", "2200", "8.7"},    // cupro-nickel
    {1216, "4000", "2500", "2.4"},    // concrete
    {1217, "2360", "1800", "2.4"},    // K81
    {1174, "1500", "1500", "1.0"},    // water 25 degC
    {1415, "2900", "1300", "1.85"},   // bone
    {1416, "1580", "34.5", "1.06"},   // blood (the transverse bar's minimum takes over)
    {1417, "2900", "1300", "1.85"},   // muscle
    {1419, "5820", "3019", "8.25"},   // Inconel at 20 degC
    {1420, "5920", "3078", "8.45"},   // Inconel 600
}};

const std::array<CouplantPreset, 19> CouplantPresets = {{
    {1173, CouplantSource::Lens, nullptr, nullptr},         // the lens material itself
    {1174, CouplantSource::Own, "1500", "1.0"},             // water 25 degC
    {1175, CouplantSource::Own, "1451", "13.6"},            // mercury
    {1176, CouplantSource::Own, "1250", "0.8"},             // gasoline
    {1177, CouplantSource::Own, "1400", "1.0"},             // water 0 degC
    {1178, CouplantSource::Own, "1550", "1.0"},             // water 50 degC
    {1179, CouplantSource::Own, "955", "0.96"},             // silicone
    {1180, CouplantSource::Own, "1920", "1.3"},             // glycerine
    {1181, CouplantSource::Own, "2350", "1.05"},            // polystyrene
    {1182, CouplantSource::Own, "2744", "1.18"},            // acrylic
    {1183, CouplantSource::Own, "1324", nullptr},           // light oil: density unchanged
    {1184, CouplantSource::Own, "1520", "0.9"},             // rubber
    {1406, CouplantSource::Own, "3450", "1.8"},             // fused silica
    {1407, CouplantSource::Own, "2950", "1.1"},             // HSC100
    {1408, CouplantSource::Own, "2355", "0.56"},            // micro-balloon
    {1409, CouplantSource::Own, "3320", "7.3"},             // tin
    {1410, CouplantSource::Own, "4000", "3"},               // Portland cement
    {1198, CouplantSource::Own, "5920", "7.8"},             // iron (steel)
    {1411, CouplantSource::Material, nullptr, nullptr},     // the same as the test material
}};

const std::array<TimeBaseRow, 3> TimeBaseRows = {{
    {1262, TimeBase::Lens},
    {1263, TimeBase::Couplant},
    {1264, TimeBase::Material},
}};

TimeBase TimeBaseOf(int row) {
  return row >= 0 && row < static_cast<int>(TimeBaseRows.size()) ? TimeBaseRows[static_cast<std::size_t>(row)].base
                                                                : TimeBase::Material;
}

}  // namespace kavrel
