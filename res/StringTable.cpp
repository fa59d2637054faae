// The string table: the program's title under the frame's and the application's ids, and the
// framework's standard prompts and indicator names. A newline parts a status-bar prompt from
// its tool tip.
#include "ResourceIds.h"
#include "ResourceParts.h"

#include "AfxConstants.h"

namespace {

constexpr AfxStringResource kStrings[] = {
    {IDR_MAINFRAME, "Vandrel - Zenkaro"},
    {AFX_IDS_APP_TITLE, "Vandrel - Zenkaro"},
    {57345, "就绪"},
    {57632, "删除被选对象\n删除"},
    {57633, "全部删除\n全部删除"},
    {57634, "复制被选对象并将其置于剪贴板上\n复制"},
    {57635, "剪切被选对象并将其置于剪贴板上\n剪切"},
    {57636, "查找指定的正文\n查找"},
    {57637, "插入剪贴板内容\n粘贴"},
    {57640, "重复上一步操作\n重复"},
    {57641, "用不同的正文替换指定的正文\n替换"},
    {57642, "选择整个文档\n选择全部"},
    {57643, "撤消最后一步操作\n撤消"},
    {57644, "重新执行先前已撤消的操作\n重新执行"},
    {57653, "将活动的窗口分隔成窗格\n分隔"},
    {ID_APP_ABOUT, "显示程序信息，版本号和版权\n关于"},
    {ID_APP_EXIT, "退出应用程序；提示保存文档\n退出"},
    {57680, "切换到下一个窗格\n下一窗格"},
    {57681, "切换回前一个窗格\n前一窗格"},
    {59136, "扩展名"},
    {59137, "大写"},
    {59138, "数字"},
    {59139, "滚动"},
    {59140, "改写"},
    {59141, "记录"},
    {61184, "改变窗口大小"},
    {61185, "改变窗口位置"},
    {61186, "将窗口缩小成图标"},
    {61187, "把窗口放大到最大尺寸"},
    {61188, "切换到下一个文档窗口"},
    {61189, "切换到先前的文档窗口"},
    {61190, "关闭活动的窗口并提示保存所有文档"},
    {61202, "把窗口恢复到正常大小"},
    {61203, "激活任务表"},
};

} // namespace

std::span<const AfxStringResource> stringResources() {
    return kStrings;
}
