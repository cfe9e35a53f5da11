VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "登记"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "姓名"
      Height          =   255
      Left            =   480
      TabIndex        =   0
      Top             =   480
      Width           =   735
   End
   Begin VB.Label Label2 
      Caption         =   "班级"
      Height          =   255
      Left            =   480
      TabIndex        =   1
      Top             =   1200
      Width           =   735
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1320
      TabIndex        =   2
      Text            =   ""
      Top             =   420
      Width           =   2175
   End
   Begin VB.ComboBox Combo1 
      Height          =   300
      Left            =   1320
      Style           =   2  'Dropdown List
      TabIndex        =   3
      Top             =   1140
      Width           =   2175
   End
   Begin VB.CommandButton Command1 
      Caption         =   "提交"
      Height          =   495
      Left            =   1680
      TabIndex        =   4
      Top             =   2160
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    Combo1.AddItem "一班"
    Combo1.AddItem "二班"
    Combo1.AddItem "三班"
    Combo1.ListIndex = 0
End Sub

Private Sub Command1_Click()
    If Text1.Text = "" Then
        MsgBox "请输入姓名"
    Else
        Form2.List1.AddItem Text1.Text & "：" & Combo1.Text
        Text1.Text = ""
        Form2.Show
    End If
End Sub
