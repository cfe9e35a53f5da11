VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "课程"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1860
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   1815
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   255
      Left            =   2640
      TabIndex        =   1
      Top             =   600
      Width           =   1575
   End
   Begin VB.CommandButton Command1 
      Caption         =   "删除"
      Height          =   495
      Left            =   2760
      TabIndex        =   2
      Top             =   1560
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Private Sub Form_Load()
    List1.AddItem "语文"
    List1.AddItem "数学"
    List1.AddItem "英语"
    List1.AddItem "物理"
    List1.AddItem "化学"
    Label1.Caption = "共有" & List1.ListCount & "项"
End Sub

Private Sub Command1_Click()
    If List1.ListIndex >= 0 Then List1.RemoveItem List1.ListIndex
    Label1.Caption = "共有" & List1.ListCount & "项"
End Sub
