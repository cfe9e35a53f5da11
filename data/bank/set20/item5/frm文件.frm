VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "学生名单"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "双击姓名查看成绩"
      Height          =   255
      Left            =   480
      TabIndex        =   0
      Top             =   240
      Width           =   2055
   End
   Begin VB.ListBox List1 
      Height          =   2040
      Left            =   480
      TabIndex        =   1
      Top             =   600
      Width           =   2055
   End
   Begin VB.CommandButton Command1 
      Caption         =   "退出"
      Height          =   495
      Left            =   3000
      TabIndex        =   2
      Top             =   1800
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim score As Variant

Private Sub Form_Load()
    List1.AddItem "张明"
    List1.AddItem "李华"
    List1.AddItem "王芳"
    score = Array(85, 92, 78)
End Sub

Private Sub List1_DblClick()
    Form2.Label1.Caption = "姓名：" & ?
    Form2.Label2.Caption = "成绩：" & score(?)
    Form2.Show ?
End Sub

Private Sub Command1_Click()
    End
End Sub
