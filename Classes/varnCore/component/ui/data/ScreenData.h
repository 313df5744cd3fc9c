#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/ui/data/BlockTreeData.h"
#include "varnCore/component/ui/data/UISourceControlData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace varnCore {

struct ControlFile;
struct FormFile;

/// The contents of the two screen data files (docs/formats/screens.md); UIManager is one.
/// A name or index that is not there is never an error: every look-up answers a neutral value.
class ScreenData {
public:
    /// The block values that something reads.
    enum class FormDataType {
        RecordKind = 0,
        ZOrder = 1,
        AnimationId = 2,
        Action = 3,
        Sequence = 4,
        AnchorFlags = 5,
        Hidden = 7,
        X = 9,
        Y = 10,
        Width = 11,
        Height = 12,
        ScaleX = 15,
        ScaleY = 16,
        SecondAnimationId = 19,
        SecondAction = 20,
        SecondSequence = 21,
        ThirdAnimationId = 22,
        ThirdAction = 23,
    };

    struct UIDataIndex {
        int formIndex = -1;
        int elementIndex = -1;
        std::string fatherName;
    };

    ScreenData();
    ScreenData(const ScreenData&) = delete;
    ScreenData& operator=(const ScreenData&) = delete;
    ~ScreenData();

    /// A file that is missing or damaged is logged and changes nothing.
    void initUIDataWithFile(const std::string& path);
    void initUIControlDataWithFile(const std::string& path);

    std::int16_t getBlockDataByType(int formIndex, int elementIndex, FormDataType type) const;
    std::int16_t getBlockDataByType(const std::string& formName, const std::string& elementName,
                                    FormDataType type) const;

    /// In design units, with y measured down from the top.
    engine::Rect getBlockRect(const std::string& formName, const std::string& elementName) const;

    const std::string& getAniFileNameByUIAniID(int id) const;
    const UIDataIndex& getUIDataIndexByName(const std::string& formName,
                                            const std::string& elementName) const;

    /// The root of a form's tree, and any node below it.
    const BlockTreeData* getFormTree(const std::string& formName) const;
    const BlockTreeData* getBlockTreeDataByName(const std::string& formName,
                                                const std::string& elementName) const;

    const FormControls* getFormControls(const std::string& formName) const;
    const UISourceControlData* getControl(const std::string& formName, const std::string& elementName) const;

    int getControlIntDataByFindIndex(int index) const;
    std::uint32_t getControlUIntDataByFindIndex(int index) const;
    float getControlFloatDataByFindIndex(int index) const;
    std::string getControlStringDataByFindIndex(int index) const;

private:
    std::unique_ptr<FormFile> forms_;
    std::unique_ptr<ControlFile> controls_;
};

} // namespace varnCore
